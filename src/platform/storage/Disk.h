// The calls that read, write, sync, rename and remove files, which the file layer makes, and so every save. The game
// uses the machine's own disk; a test can put in one that fails on cue, or that keeps track of what a power cut would
// leave.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zestora {

class Disk {
public:
    virtual ~Disk() = default;

    // Each gives 0 or the error number.
    // Puts the file's bytes in `bytes`. A file that is not there gives ENOENT; one that cannot be read, another error.
    virtual int Read(const std::filesystem::path& file, std::string& bytes) = 0;
    // Makes the file, or empties it, and writes the bytes into it. They are durable only once the file is synced.
    virtual int Write(const std::filesystem::path& file, std::string_view bytes) = 0;
    // Makes a file's bytes durable, or a folder's entries: what was made, renamed or removed in it.
    virtual int Sync(const std::filesystem::path& fileOrFolder) = 0;
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Remove(const std::filesystem::path& file) = 0;
    // Makes the folder, and those above it that are missing.
    virtual int MakeFolders(const std::filesystem::path& folder) = 0;

    // The machine's own, unless another was put in its place.
    static Disk& Current();
    // Puts a disk in place of the one in use; nullptr puts back the machine's own.
    static void Use(Disk* disk);
};

}  // namespace zestora
