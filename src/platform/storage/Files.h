// Whole files in the data folder, replaced so that a crash never leaves half of one. Calls must not overlap: the game
// makes them on its own thread, and the development server one request at a time.
#pragma once

#include <filesystem>
#include <string_view>

namespace zestora {

// Where a file of that name lies in the data folder.
std::filesystem::path DataPath(std::string_view name);

// Writes a temporary file, syncs it and renames it over `path`, then syncs its folder, and the holders of every folder
// made since (see MakeFolders). A failure is logged and gives false. It leaves the old file as it was, unless the last
// step failed: then the new file is in place, but a power cut may take it away.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// An error number, or 0, and the file or folder that the step failed on.
struct DiskError {
    int error = 0;
    std::filesystem::path on;
};
// The same as WriteFileAtomically, unlogged. It fails on the file, or on the holder of a folder made.
DiskError ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Where the new bytes of `path` wait, beside it, until they replace it.
std::filesystem::path TemporaryOf(const std::filesystem::path& path);
// The steps of WriteFileAtomically, for replacing several files at once. Each gives 0 or the error number.
// Writes and syncs the temporary file of `path`, making missing folders; a failure leaves none behind.
int WriteTemporary(const std::filesystem::path& path, std::string_view bytes);
// Renames the temporary file of `path` over it.
int ReplaceWithTemporary(const std::filesystem::path& path);
void RemoveTemporary(const std::filesystem::path& path);
// A rename is durable only once its folder has been synced: 0 or the error number. Some file systems cannot sync a
// folder at all, and say so with EINVAL or EBADF; that is no failure.
int SyncFolder(const std::filesystem::path& folder);

// Makes the folder, and those above it that are missing: 0 or the error number. A folder made lasts only once the
// folder that holds it is synced, so each one made is kept in mind until SyncMadeFolders has done that.
int MakeFolders(const std::filesystem::path& folder);
// Syncs the folder that holds each folder made, from the highest down, and nothing above them. The holder of the
// highest, which was there before, may be the player's: where it may not be opened (EACCES), that is logged as a
// warning and no failure. A folder removed since needs nothing. Where a sync fails, it and those after it are still
// kept in mind.
DiskError SyncMadeFolders();

}  // namespace zestora
