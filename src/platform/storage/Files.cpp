#include "platform/storage/Files.h"

#include <cerrno>
#include <cstring>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/storage/Disk.h"

namespace zestora {

std::filesystem::path TemporaryOf(const std::filesystem::path& path) { return path.string() + ".tmp"; }

std::filesystem::path DataPath(std::string_view name) { return Engine::Current().Options().dataDir / name; }

int WriteTemporary(const std::filesystem::path& path, std::string_view bytes) {
    Disk& disk = Disk::Current();
    disk.MakeFolders(path.parent_path());  // A folder that cannot be made shows as a failed write below.
    const std::filesystem::path temporary = TemporaryOf(path);
    int error = disk.Write(temporary, bytes);
    if (error == 0) error = disk.Sync(temporary);
    if (error != 0) disk.Remove(temporary);
    return error;
}

int ReplaceWithTemporary(const std::filesystem::path& path) { return Disk::Current().Rename(TemporaryOf(path), path); }

void RemoveTemporary(const std::filesystem::path& path) { Disk::Current().Remove(TemporaryOf(path)); }

int SyncFolder(const std::filesystem::path& folder) {
    const int error = Disk::Current().Sync(folder);
    return error == EINVAL || error == EBADF ? 0 : error;
}

int ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    int error = WriteTemporary(path, bytes);
    if (error == 0) error = ReplaceWithTemporary(path);
    if (error != 0) {
        RemoveTemporary(path);
        return error;
    }
    return SyncFolder(path.parent_path());
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const int error = ReplaceFile(path, bytes);
    if (error != 0) Log::Error("Cannot write {}: {}", path.string(), std::strerror(error));
    return error == 0;
}

}  // namespace zestora
