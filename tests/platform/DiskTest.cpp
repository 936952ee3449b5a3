// The machine's own disk: what its calls reach, what a file that a killed save left beside another becomes, a file
// system that tells of a failed write only when the file is closed, as NFS does when a quota runs out, and the folders
// that a write makes.
#include "platform/storage/Disk.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/storage/Files.h"
#include "playtest/TempDir.h"

namespace {

// While it is not 0, the next close of a file fails with it, once the file is closed.
int failingClose = 0;

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

FileId IdOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// What each fsync in this program was called on.
std::vector<FileId> synced;

}  // namespace

// Stand in for the C library's own in this program.
extern "C" int fsync(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) == 0) synced.push_back(IdOf(status));
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

extern "C" int close(int descriptor) {
    const int closed = static_cast<int>(::syscall(SYS_close, descriptor));
    if (closed != 0 || failingClose == 0) return closed;
    errno = std::exchange(failingClose, 0);
    return -1;
}

namespace zestora {
namespace {

FileId IdOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return ::IdOf(status);
}

TEST(Disk, ASyncReachesTheVeryFileOrFolderItNames) {
    const TempDir folder;
    const std::filesystem::path file = folder.Path() / "data.dat";
    ASSERT_EQ(Disk::Current().Write(file, "bytes"), 0);
    for (const std::filesystem::path& path : {file, folder.Path()}) {
        synced.clear();
        EXPECT_EQ(Disk::Current().Sync(path), 0);
        EXPECT_THAT(synced, testing::ElementsAre(IdOf(path))) << path;
    }
}

// A file or folder that cannot be opened is neither read nor synced, and says why: a game out of descriptors must not
// take a save for durable.
TEST(Disk, ACallOnWhatCannotBeOpenedGivesTheReason) {
    const TempDir folder;
    const std::filesystem::path missing = folder.Path() / "missing";
    std::string bytes = "before";
    EXPECT_EQ(Disk::Current().Sync(missing), ENOENT);
    EXPECT_EQ(Disk::Current().Read(missing, bytes), ENOENT);
    EXPECT_EQ(Disk::Current().Read(folder.Path(), bytes), EISDIR);

    const std::string large(100000, 'x');
    ASSERT_EQ(Disk::Current().Write(missing, large), 0);
    EXPECT_EQ(Disk::Current().Read(missing, bytes), 0);
    EXPECT_EQ(bytes, large);
}

// A file saved on its own, with a folder in its way that a rename cannot replace.
TEST(Disk, AFileThatCannotTakeItsPlaceIsNotWrittenAndLeavesNothingBehind) {
    const TempDir folder;
    const std::filesystem::path file = folder.Path() / "demo_store.json";
    std::filesystem::create_directories(file / "in-the-way");
    std::vector<std::string> errors;
    Log::SetErrorListener([&errors](const std::string& error) { errors.push_back(error); });
    EXPECT_FALSE(WriteFileAtomically(file, "{}"));
    Log::SetErrorListener({});
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("demo_store.json")));
    EXPECT_TRUE(std::filesystem::is_directory(file / "in-the-way"));
    EXPECT_FALSE(std::filesystem::exists(TemporaryOf(file)));
}

// Each folder that a write makes lasts once the folder that holds it is synced; the first one's holder is synced too,
// and nothing above it. A folder removed since needs nothing.
TEST(Disk, AWriteThatMakesFoldersSyncsTheFolderThatHoldsEachAndNoneAboveOrRemoved) {
    const TempDir folder;
    synced.clear();
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "games/zestora/data.dat", "bytes"));
    for (const char* made : {"games", "games/zestora"}) {
        const std::filesystem::path holder = (folder.Path() / made).parent_path();
        EXPECT_THAT(synced, testing::Contains(IdOf(holder))) << holder;
    }
    EXPECT_THAT(synced, testing::Not(testing::Contains(IdOf(folder.Path().parent_path()))));

    EXPECT_NE(MakeFolders(folder.Path() / "games/zestora/data.dat"), 0);

    // Named through a folder that is not there yet, or through a link, as the player may name the data folder.
    const std::filesystem::path through = folder.Path() / "nothere/../games";
    EXPECT_EQ(MakeFolders(through), 0);
    EXPECT_TRUE(std::filesystem::is_directory(through));
    std::filesystem::create_directories(folder.Path() / "elsewhere/deeper");
    std::filesystem::create_directory_symlink("elsewhere/deeper", folder.Path() / "link");
    synced.clear();
    EXPECT_EQ(MakeFolders(folder.Path() / "link/../fresh"), 0);
    EXPECT_EQ(SyncMadeFolders().error, 0);
    EXPECT_THAT(synced, testing::ElementsAre(IdOf(folder.Path() / "elsewhere")));

    // Folders made for a save that failed, and removed since, with the folder that held them.
    ASSERT_EQ(MakeFolders(folder.Path() / "removed/GameEvent/Quests"), 0);
    std::filesystem::remove_all(folder.Path() / "removed");
    EXPECT_EQ(SyncMadeFolders().error, 0);
}

// A kill in the midst of a save leaves its temporary files, and the next save writes over them.
TEST(Disk, AFileWrittenOverALongerOneHoldsTheNewBytesAlone) {
    const TempDir folder;
    const std::filesystem::path file = folder.Path() / "notifications.json";
    std::ofstream(TemporaryOf(file), std::ios::binary) << R"({"left": "by a save that was killed as it wrote"})";
    ASSERT_TRUE(WriteFileAtomically(file, "{}"));
    EXPECT_EQ(Resources::ReadFile(file), "{}");
}

TEST(Disk, AWriteThatFailsAsItsFileIsClosedFailsAndLeavesTheOldFile) {
    const TempDir folder;
    const std::filesystem::path file = folder.Path() / "data.dat";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));

    failingClose = EDQUOT;
    EXPECT_EQ(Disk::Current().Write(folder.Path() / "other", "new"), EDQUOT);

    std::vector<std::string> errors;
    Log::SetErrorListener([&errors](const std::string& error) { errors.push_back(error); });
    failingClose = EDQUOT;
    EXPECT_FALSE(WriteFileAtomically(file, "new"));
    Log::SetErrorListener({});
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Disk quota exceeded")));
    EXPECT_EQ(Resources::ReadFile(file), "old");
    EXPECT_FALSE(std::filesystem::exists(TemporaryOf(file)));
}

}  // namespace
}  // namespace zestora
