// Puts the files of one save on disk as one unit. Each is written beside itself and synced; only once all of them
// were is a list of them put down in the data folder, and then they are renamed over the old files in order. A failure
// before the list leaves every old file as it was. After the list, a failed rename, a folder that cannot be synced or a
// crash leaves it behind, and the renames it names are finished before the next save is written, or at the next start,
// so that the disk never keeps half of one save beside half of the one before.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zestora {

class SaveWriter {
public:
    struct File {
        std::filesystem::path path;
        std::string_view bytes;
    };

    struct Outcome {
        int error = 0;                                  // of the step that failed, or 0
        std::filesystem::path file;                     // or folder, that it failed on
        std::vector<std::filesystem::path> unfinished;  // written and listed, but not yet renamed
        bool isListUnread = false;  // the list is there but could not be read: which files it names is not known
    };

    // Replaces the files in their order, once Finish has finished the save before, if it was cut short.
    Outcome Write(const std::vector<File>& files) const;
    // Finishes the renames that an earlier save left, if any. A list that cannot be read fails it, and nothing is
    // renamed.
    Outcome Finish() const;

private:
    Outcome WriteTemporaries(const std::vector<File>& files) const;
    Outcome RenameAll(const std::vector<std::filesystem::path>& files,
                      const std::set<std::filesystem::path>& folders) const;
};

}  // namespace zestora
