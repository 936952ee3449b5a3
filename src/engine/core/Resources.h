// Packaged files by their path under assets/, such as "config/item_config.json".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zestora::Resources {

std::optional<std::filesystem::path> Locate(std::string_view path);
std::optional<std::string> Read(std::string_view path);
// The resource paths of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);
// The names of the folders directly in a folder, sorted.
std::vector<std::string> ListFolders(std::string_view folder);

// Any file's bytes, packaged or not.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace zestora::Resources
