#include "platform/storage/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zestora {
namespace {

constexpr mode_t kOwnerOnly = 0600;

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : id(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (id >= 0) ::close(id);
    }

    // Some file systems tell of a failed write only here, and a later sync on another descriptor then succeeds.
    int Close() { return ::close(std::exchange(id, -1)) == 0 ? 0 : errno; }

    int id;
};

class MachineDisk final : public Disk {
public:
    int Read(const std::filesystem::path& file, std::string& bytes) override {
        const Descriptor opened(file, O_RDONLY);
        if (opened.id < 0) return errno;
        bytes.clear();
        char block[8192];
        for (;;) {
            const ssize_t read = ::read(opened.id, block, sizeof block);
            if (read == 0) return 0;
            if (read > 0) {
                bytes.append(block, static_cast<std::size_t>(read));
            } else if (errno != EINTR) {
                return errno;
            }
        }
    }

    int Write(const std::filesystem::path& file, std::string_view bytes) override {
        Descriptor opened(file, O_WRONLY | O_CREAT | O_TRUNC);
        if (opened.id < 0) return errno;
        while (!bytes.empty()) {
            const ssize_t written = ::write(opened.id, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return errno;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return opened.Close();
    }

    int Sync(const std::filesystem::path& fileOrFolder) override {
        const Descriptor opened(fileOrFolder, O_RDONLY);
        if (opened.id < 0) return errno;
        return ::fsync(opened.id) == 0 ? 0 : errno;
    }

    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }

    int Remove(const std::filesystem::path& file) override { return ::unlink(file.c_str()) == 0 ? 0 : errno; }

    int MakeFolders(const std::filesystem::path& folder) override {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        return error.value();
    }
};

MachineDisk machine;
Disk* current = &machine;

}  // namespace

Disk& Disk::Current() { return *current; }

void Disk::Use(Disk* disk) { current = disk ? disk : &machine; }

}  // namespace zestora
