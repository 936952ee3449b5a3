// Sheets of small copies of the gallery's pictures, to look through many at once.
#pragma once

#include <filesystem>
#include <vector>

namespace zestora {

// Writes sheet-1.png, sheet-2.png... into the folder.
bool WriteContactSheets(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& folder);

}  // namespace zestora
