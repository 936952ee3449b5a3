#include "platform/storage/SaveWriter.h"

#include <cerrno>
#include <optional>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

namespace fs = std::filesystem;

// Names the files of a save whose renames have begun, one a line, relative to the data folder.
constexpr const char* kListName = "unfinished-save.txt";

const fs::path& DataFolder() { return Engine::Current().Options().dataDir; }

fs::path ListPath() { return DataFolder() / kListName; }

std::string ListOf(const std::vector<SaveWriter::File>& files) {
    std::string list;
    for (const SaveWriter::File& file : files) list += file.path.lexically_relative(DataFolder()).string() + '\n';
    return list;
}

// The folders that hold the files, where their renames are made.
std::set<fs::path> FoldersOf(const std::vector<fs::path>& files) {
    std::set<fs::path> folders;
    for (const fs::path& file : files) folders.insert(file.parent_path());
    return folders;
}

// The data folder, or one within it, however the data folder was named.
bool IsInDataFolder(const fs::path& folder) {
    const fs::path name = folder.lexically_relative(DataFolder());
    return !name.empty() && *name.begin() != "..";
}

// The same, and those between them and the data folder, which a write may have made.
std::set<fs::path> FoldersUpTo(const std::vector<fs::path>& files) {
    std::set<fs::path> folders;
    for (const fs::path& file : files) {
        fs::path folder = file.parent_path();
        while (IsInDataFolder(folder) && folders.insert(folder).second) folder = folder.parent_path();
    }
    return folders;
}

// The first that cannot be synced, with its error.
SaveWriter::Outcome SyncAll(const std::set<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        if (const int error = SyncFolder(folder); error != 0) return {error, folder};
    }
    return {};
}

void RemoveTemporaries(const std::vector<fs::path>& files) {
    for (const fs::path& file : files) RemoveTemporary(file);
}

// A name that leads out of the data folder was not written by the game.
std::optional<fs::path> FileNamed(std::string_view line) {
    const fs::path name(line);
    if (name.empty() || name.is_absolute()) return std::nullopt;
    for (const fs::path& part : name) {
        if (part == "..") return std::nullopt;
    }
    return DataFolder() / name;
}

// The files that the list names.
std::optional<std::vector<fs::path>> ReadList(const std::string& text) {
    std::vector<fs::path> files;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const auto file = FileNamed(rest.substr(0, end));
        if (!file) return std::nullopt;
        files.push_back(*file);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return files;
}

bool Waits(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(TemporaryOf(file), ignored);
}

// Takes the list away for good: 0 or the error number. A list that is not there is gone.
int RemoveList() {
    if (const int error = Disk::Current().Remove(ListPath()); error != 0 && error != ENOENT) return error;
    return SyncFolder(DataFolder());
}

}  // namespace

SaveWriter::Outcome SaveWriter::Write(const std::vector<File>& files) const {
    // The removal of the last list must last before new files wait beside the names that it held. It may not have,
    // where its sync failed or the game was killed. A data folder that is not there holds no list.
    if (const int error = SyncFolder(DataFolder()); error != 0 && error != ENOENT) return {error, DataFolder()};
    std::vector<fs::path> paths;
    for (const File& file : files) paths.push_back(file.path);
    Outcome outcome = WriteTemporaries(files);
    if (outcome.error != 0) return outcome;
    return RenameAll(paths, FoldersOf(paths));
}

SaveWriter::Outcome SaveWriter::WriteTemporaries(const std::vector<File>& files) const {
    std::vector<fs::path> written;
    for (const File& file : files) {
        if (const int error = WriteTemporary(file.path, file.bytes); error != 0) {
            RemoveTemporaries(written);
            return {error, file.path};
        }
        written.push_back(file.path);
    }
    // A temporary that a power cut could take away must not be on the list.
    if (Outcome synced = SyncAll(FoldersUpTo(written)); synced.error != 0) {
        RemoveTemporaries(written);
        return synced;
    }
    // Putting the list down also syncs the holder of each folder made, the data folder among them: a power cut before
    // that may take the folder away, with the list and all the temporaries in it.
    if (const DiskError failed = ReplaceFile(ListPath(), ListOf(files)); failed.error != 0) {
        // A list that is in place but may not last goes first, for good: a cut while the files it names go would
        // leave it naming some of them. Where it may not have gone for good, they stay: the next save or start renames
        // them all if it is still there, and otherwise syncs its removal before anything else.
        if (RemoveList() == 0) RemoveTemporaries(written);
        return {failed.error, failed.on};
    }
    return {};
}

// Renames the files in their order, then syncs the folders; the list goes only once every rename is durable.
SaveWriter::Outcome SaveWriter::RenameAll(const std::vector<fs::path>& files, const std::set<fs::path>& folders) const {
    Outcome outcome;
    for (std::size_t renamed = 0; renamed < files.size(); ++renamed) {
        if (const int error = ReplaceWithTemporary(files[renamed]); error != 0) {
            outcome = {error, files[renamed], {files.begin() + static_cast<std::ptrdiff_t>(renamed), files.end()}};
            break;
        }
    }
    const Outcome synced = SyncAll(folders);
    if (outcome.error != 0) return outcome;
    if (synced.error != 0) return synced;
    if (const int error = RemoveList(); error != 0) return {error, ListPath()};
    return {};
}

SaveWriter::Outcome SaveWriter::Finish() const {
    std::string text;
    if (const int error = Disk::Current().Read(ListPath(), text); error != 0) {
        if (error == ENOENT) return {};
        return {.error = error, .file = ListPath(), .isListUnread = true};
    }
    const auto named = ReadList(text);
    if (!named) {
        Log::Error("{} names a file outside the data folder. It is removed, and no file is renamed", kListName);
        if (const int error = RemoveList(); error != 0) return {error, ListPath()};
        return {};
    }
    std::vector<fs::path> waiting;
    std::vector<fs::path> there;  // renamed, or waiting to be; a folder removed since holds no rename to sync
    for (const fs::path& file : *named) {
        std::error_code ignored;
        const bool waits = Waits(file);
        if (waits) waiting.push_back(file);
        if (waits || fs::exists(file, ignored)) there.push_back(file);
    }
    Log::Info("Finishing a save that was cut short: {} files to rename", waiting.size());
    // The list must last before its renames are made. It may not have, where its sync failed or the game was killed.
    if (const int error = SyncFolder(DataFolder()); error != 0) return {error, DataFolder(), waiting};
    // The files renamed before the save was cut short count too: their folders may not have been synced since.
    return RenameAll(waiting, FoldersOf(there));
}

}  // namespace zestora
