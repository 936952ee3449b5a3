#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Engine.h"
#include "engine/core/Log.h"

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

    const int id;
};

int WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.id < 0) return errno;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.id, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return errno;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.id) == 0 ? 0 : errno;
}

}  // namespace

std::filesystem::path TemporaryOf(const std::filesystem::path& path) { return path.string() + ".tmp"; }

std::filesystem::path DataPath(std::string_view name) { return Engine::Current().Options().dataDir / name; }

int WriteTemporary(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;  // A folder that cannot be made shows as a failed write below.
    std::filesystem::create_directories(path.parent_path(), ignored);
    const int error = WriteAndSync(TemporaryOf(path), bytes);
    if (error != 0) RemoveTemporary(path);
    return error;
}

int ReplaceWithTemporary(const std::filesystem::path& path) {
    return ::rename(TemporaryOf(path).c_str(), path.c_str()) == 0 ? 0 : errno;
}

void RemoveTemporary(const std::filesystem::path& path) { ::unlink(TemporaryOf(path).c_str()); }

void SyncFolder(const std::filesystem::path& folder) {
    const Descriptor opened(folder, O_RDONLY | O_DIRECTORY);
    if (opened.id >= 0) ::fsync(opened.id);
}

int ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    int error = WriteTemporary(path, bytes);
    if (error == 0) error = ReplaceWithTemporary(path);
    if (error != 0) {
        RemoveTemporary(path);
        return error;
    }
    SyncFolder(path.parent_path());
    return 0;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const int error = ReplaceFile(path, bytes);
    if (error != 0) Log::Error("Cannot write {}: {}", path.string(), std::strerror(error));
    return error == 0;
}

}  // namespace zestora
