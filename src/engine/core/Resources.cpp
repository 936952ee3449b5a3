/*
 * Finds files by searching the engine's asset folders in the order its options list them. Locate
 * stops at the first folder that has the file, so earlier folders override later ones, while the
 * two listings merge them all.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/Engine.h"

namespace zestora::Resources {
namespace {

namespace fs = std::filesystem;

// The set both sorts the names and drops repeats, so a name found under two roots is listed once.
std::vector<std::string> Entries(std::string_view folder, bool folders, const std::string& prefix) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : Engine::Current().Options().assetDirs) {
        // With an error code, a root that lacks this folder yields no entries instead of throwing.
        for (const auto& entry : fs::directory_iterator(root / folder, ignored)) {
            if (entry.is_directory(ignored) == folders) names.insert(prefix + entry.path().filename().string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace

std::optional<fs::path> Locate(std::string_view path) {
    // Some names come from remote documents, and none may lead out of the packaged files.
    if (path.starts_with('/') || path.find("..") != std::string_view::npos) return std::nullopt;
    std::error_code ignored;
    for (const fs::path& root : Engine::Current().Options().assetDirs) {
        if (fs::is_regular_file(root / path, ignored)) return root / path;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view path) {
    const auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    // The folder is put in front so that each result can be passed straight to Read.
    return Entries(folder, false, std::string(folder) + (folder.ends_with('/') ? "" : "/"));
}

std::vector<std::string> ListFolders(std::string_view folder) { return Entries(folder, true, {}); }

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ignored;
    std::ifstream in(file, std::ios::binary);
    // On some platforms a directory opens as a stream, hence the second test.
    if (!in || !fs::is_regular_file(file, ignored)) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

}  // namespace zestora::Resources
