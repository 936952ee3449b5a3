// The folder of saves and settings, held by one running game at a time.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zestora {

// Why a data folder cannot be used. what() is the line for standard error, in English.
class DataFolderError : public std::runtime_error {
public:
    enum class Reason { NoHome, Unusable, Taken };

    // The detail is the system's own words, for a folder that is Unusable.
    DataFolderError(Reason reason, const std::filesystem::path& folder, const std::string& detail = {});

    Reason reason;
    std::filesystem::path folder;
    std::string detail;
};

class DataFolder {
public:
    // Makes the folder if need be. Throws DataFolderError when it cannot be written or another game holds it.
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // "zestora" in the user's standard data folder. Throws DataFolderError when there is no home folder.
    static std::filesystem::path Standard();

private:
    int lock = -1;
};

}  // namespace zestora
