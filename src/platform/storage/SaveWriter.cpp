#include "platform/storage/SaveWriter.h"

#include <set>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

namespace fs = std::filesystem;

// Names the files of a save whose renames have begun, one a line, relative to the data folder.
constexpr const char* kListName = "unfinished-save.txt";

const fs::path& DataFolder() { return Engine::Current().Options().dataDir; }

std::string ListOf(const std::vector<SaveWriter::File>& files) {
    std::string list;
    for (const SaveWriter::File& file : files) list += file.path.lexically_relative(DataFolder()).string() + '\n';
    return list;
}

// The folders that hold the files, and those between them and the data folder, which a write may have made.
std::set<fs::path> FoldersOf(const std::vector<SaveWriter::File>& files) {
    std::set<fs::path> folders;
    for (const SaveWriter::File& file : files) {
        fs::path folder = file.path.parent_path();
        while (folders.insert(folder).second && folder != DataFolder() && folder.has_relative_path()) {
            folder = folder.parent_path();
        }
    }
    return folders;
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

// The files that the list names and that still wait beside themselves to be renamed.
std::optional<std::vector<fs::path>> ReadList(const std::string& text) {
    std::vector<fs::path> files;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const auto file = FileNamed(rest.substr(0, end));
        if (!file) return std::nullopt;
        std::error_code ignored;
        if (fs::exists(TemporaryOf(*file), ignored)) files.push_back(*file);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return files;
}

void RemoveList() {
    Disk::Current().Remove(DataFolder() / kListName);
    SyncFolder(DataFolder());
}

}  // namespace

SaveWriter::Outcome SaveWriter::Write(const std::vector<File>& files) const {
    Outcome outcome = WriteTemporaries(files);
    if (outcome.error != 0) return outcome;
    std::vector<fs::path> paths;
    for (const File& file : files) paths.push_back(file.path);
    return RenameAll(paths);
}

SaveWriter::Outcome SaveWriter::WriteTemporaries(const std::vector<File>& files) const {
    for (std::size_t written = 0; written < files.size(); ++written) {
        const File& file = files[written];
        if (const int error = WriteTemporary(file.path, file.bytes); error != 0) {
            for (std::size_t done = 0; done < written; ++done) RemoveTemporary(files[done].path);
            return {error, file.path};
        }
    }
    // A temporary that a power cut could take away must not be on the list.
    for (const fs::path& folder : FoldersOf(files)) SyncFolder(folder);
    const fs::path list = DataFolder() / kListName;
    if (const int error = ReplaceFile(list, ListOf(files)); error != 0) {
        for (const File& file : files) RemoveTemporary(file.path);
        return {error, list};
    }
    return {};
}

// The list goes only once every rename is durable.
SaveWriter::Outcome SaveWriter::RenameAll(const std::vector<fs::path>& files) const {
    std::set<fs::path> folders;
    Outcome outcome;
    for (std::size_t renamed = 0; renamed < files.size(); ++renamed) {
        if (const int error = ReplaceWithTemporary(files[renamed]); error != 0) {
            outcome = {error, files[renamed], {files.begin() + static_cast<std::ptrdiff_t>(renamed), files.end()}};
            break;
        }
        folders.insert(files[renamed].parent_path());
    }
    for (const fs::path& folder : folders) SyncFolder(folder);
    if (outcome.error == 0) RemoveList();
    return outcome;
}

SaveWriter::Outcome SaveWriter::Finish() const {
    const std::optional<std::string> text = Resources::ReadFile(DataFolder() / kListName);
    if (!text) return {};
    const auto files = ReadList(*text);
    if (!files) {
        Log::Error("{} names a file outside the data folder. It is removed, and no file is renamed", kListName);
        RemoveList();
        return {};
    }
    Log::Info("Finishing a save that was cut short: {} files to rename", files->size());
    return RenameAll(*files);
}

}  // namespace zestora
