// A disk for tests, over the one in use before it. It fails the calls that a test cues, and keeps track of what a power
// cut or a kill would leave of the files under one folder. It holds to what POSIX promises and no more: a file's bytes
// last once the file is synced, and a file made, renamed or removed lasts once its folder is synced. A file written and
// not synced since comes back empty.
#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Disk.h"

namespace zestora {

class TestDisk final : public Disk {
public:
    enum class Call { Read, Write, Sync, Rename, Remove, MakeFolders };
    // Asked before each call, with the file it is on (for a rename, where it goes). An error number fails the call,
    // which then changes nothing.
    using Cue = std::function<int(Call, const std::filesystem::path&)>;

    // A file's bytes, or a folder.
    struct Entry {
        bool isFolder = false;
        std::string bytes;
    };
    // The paths under the folder that the disk has met, by their names relative to it. Nothing: it is not there.
    using Files = std::map<std::filesystem::path, std::optional<Entry>>;

    struct Moment {
        std::string after;  // the call just made
        Files lasting;      // what a power cut now would leave
        Files hurried;      // the same, had the disk made this call lasting of its own accord, ahead of those before
        Files kept;         // what a kill now would leave
    };

    // Takes the place of the disk in use while it lives.
    explicit TestDisk(std::filesystem::path folder);
    ~TestDisk() override;
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;

    // Replaces the cue before; an empty one fails nothing.
    void FailWhen(Cue failing) { cue = std::move(failing); }
    // The first call of that kind on that file fails with `error`.
    static Cue FailOnce(Call call, std::filesystem::path file, int error = EIO);

    // From now on, until they are taken, what each call under the folder leaves.
    void Record() { isRecording = true; }
    std::vector<Moment> TakeMoments();

    // Puts the files back as they stood at a moment, and takes all of them as lasting, as once the power is back.
    void Restore(const Files& files);

    int Read(const std::filesystem::path& file, std::string& bytes) override;
    int Write(const std::filesystem::path& file, std::string_view bytes) override;
    int Sync(const std::filesystem::path& fileOrFolder) override;
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Remove(const std::filesystem::path& file) override;
    int MakeFolders(const std::filesystem::path& folder) override;

private:
    struct Inode {
        std::string bytes;
        std::string lasting;
    };
    struct Node {
        bool isFolder = false;
        std::size_t inode = 0;
    };
    using Tree = std::map<std::filesystem::path, Node>;

    // The name under the folder, if the path lies there.
    std::optional<std::filesystem::path> NameOf(const std::filesystem::path& path) const;
    // Learns how a path and those above it stand on the disk below, the first time it is met.
    void Meet(const std::filesystem::path& name);
    std::size_t NewInode(std::string bytes, std::string lasting);
    Files Picture(const Tree& tree, const std::function<const std::string&(std::size_t)>& bytesOf) const;
    // Asks the cue, then makes the call on the disk below. Where it succeeds on a path under the folder, gives
    // its name there, for the model to follow.
    struct Made {
        int error = 0;
        std::optional<std::filesystem::path> name;
    };
    Made Make(Call call, const std::filesystem::path& file, const std::function<int()>& onMachine);
    // Keeps what the call left, if recording: it changed the entries of `changed`, and the bytes of `written`. Gives 0.
    int Recorded(Call call, const std::filesystem::path& name, const std::vector<std::filesystem::path>& changed,
                 std::optional<std::size_t> written = std::nullopt);

    std::filesystem::path folder;
    Disk& below;
    Cue cue;
    bool isRecording = false;
    std::vector<Moment> moments;
    Files met;  // as each path stood when first met
    Tree live;
    Tree lasting;
    std::vector<Inode> inodes;
};

}  // namespace zestora
