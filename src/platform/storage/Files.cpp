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

bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.id < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.id, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.id) == 0;
}

}  // namespace

std::filesystem::path DataPath(std::string_view name) { return Engine::Current().Options().dataDir / name; }

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;  // A folder that cannot be made shows as a failed write below.
    std::filesystem::create_directories(path.parent_path(), ignored);

    const std::filesystem::path temporary = path.string() + ".tmp";
    if (!WriteAndSync(temporary, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }

    // The rename itself is durable only once the folder has been synced.
    const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.id >= 0) ::fsync(folder.id);
    return true;
}

}  // namespace zestora
