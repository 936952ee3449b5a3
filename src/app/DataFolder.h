// The folder of saves and settings, held by one running game at a time.
#pragma once

#include <filesystem>

namespace zestora {

class DataFolder {
public:
    // Makes the folder if need be. Throws std::runtime_error when it cannot be written or another game holds it.
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // "zestora" in the user's standard data folder.
    static std::filesystem::path Standard();

private:
    int lock = -1;
};

}  // namespace zestora
