#include "platform/storage/Files.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/storage/Disk.h"

namespace zestora {
namespace {

namespace fs = std::filesystem;

// The folders made whose holders have not been synced since; true where the holder was there before. A folder sorts
// before those within it.
std::map<fs::path, bool> madeFolders;

// The folder itself, where the system finds it however it was named: a link is followed, and "games/../zestora/" is
// "zestora" once the missing "games" is made.
fs::path FolderNamed(const fs::path& folder) {
    std::error_code failed;
    fs::path named = fs::weakly_canonical(folder, failed);
    if (failed) named = folder.lexically_normal();
    return named.has_filename() || named == named.root_path() ? named : named.parent_path();
}

fs::path HolderOf(const fs::path& folder) { return folder.has_parent_path() ? folder.parent_path() : fs::path("."); }

}  // namespace

std::filesystem::path TemporaryOf(const std::filesystem::path& path) { return path.string() + ".tmp"; }

std::filesystem::path DataPath(std::string_view name) { return Engine::Current().Options().dataDir / name; }

int WriteTemporary(const std::filesystem::path& path, std::string_view bytes) {
    Disk& disk = Disk::Current();
    MakeFolders(path.parent_path());  // A folder that cannot be made shows as a failed write below.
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

int MakeFolders(const std::filesystem::path& folder) {
    std::error_code ignored;
    if (folder.empty() || fs::is_directory(folder, ignored)) return 0;
    std::vector<fs::path> missing;  // from the lowest up
    for (fs::path above = FolderNamed(folder); !above.empty() && !fs::exists(above, ignored);
         above = above.parent_path()) {
        missing.push_back(above);
    }
    const int error = Disk::Current().MakeFolders(folder);
    for (const fs::path& made : missing) {
        if (fs::is_directory(made, ignored)) madeFolders.try_emplace(made, made == missing.back());
    }
    return error;
}

DiskError SyncMadeFolders() {
    while (!madeFolders.empty()) {
        const auto [made, isHolderThePlayers] = *madeFolders.begin();
        std::error_code ignored;
        if (fs::exists(made, ignored)) {
            const fs::path holder = HolderOf(made);
            int error = SyncFolder(holder);
            if (error == EACCES && isHolderThePlayers) {
                Log::Warn("{} cannot be opened to make {} last: {}", holder.string(), made.filename().string(),
                          std::strerror(error));
                error = 0;
            }
            if (error != 0) return {error, holder};
        }
        madeFolders.erase(made);
    }
    return {};
}

DiskError ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    int error = WriteTemporary(path, bytes);
    if (error == 0) error = ReplaceWithTemporary(path);
    if (error != 0) RemoveTemporary(path);
    if (error == 0) error = SyncFolder(path.parent_path());
    if (error != 0) return {error, path};
    return SyncMadeFolders();
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const DiskError failed = ReplaceFile(path, bytes);
    if (failed.error != 0) Log::Error("Cannot write {}: {}", failed.on.string(), std::strerror(failed.error));
    return failed.error == 0;
}

}  // namespace zestora
