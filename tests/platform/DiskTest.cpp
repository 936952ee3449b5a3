// The machine's disk on a file system that tells of a failed write only when the file is closed, as NFS does when a
// quota runs out.
#include "platform/storage/Disk.h"

#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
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

}  // namespace

// Stands in for the C library's close in this program.
extern "C" int close(int descriptor) {
    const int closed = static_cast<int>(::syscall(SYS_close, descriptor));
    if (closed != 0 || failingClose == 0) return closed;
    errno = std::exchange(failingClose, 0);
    return -1;
}

namespace zestora {
namespace {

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
