// The files of one save, replaced together. Every file waiting is first written beside itself, and only once all of
// them were written are they renamed over the old ones; a crash between two renames is the only way to split a save.
// When any of them cannot be written, none is replaced and all of them wait for the next save, so a file that keeps
// failing holds back the others rather than let them disagree with it on disk.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace zestora {

enum class SaveFailure { None, DiskFull, Unwritable };

class SaveBatch : public Component, public Singleton<SaveBatch> {
public:
    // While one lives, a save only puts its files into the batch; the last one to end writes them all.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
    };

    // Replaces what was waiting for that file.
    void Add(const std::filesystem::path& path, std::string bytes);
    // The file is due but must not be written over: nothing is saved until it can be.
    void Refuse(const std::filesystem::path& path);
    // What a file will hold once the batch is written, if it waits.
    std::optional<std::string> Waiting(const std::filesystem::path& path) const;

    // Writes every file waiting, unless a Together lives. False, with every file still waiting, when one could not be
    // written.
    bool Commit();
    bool CommitAtOnce();

    // Why the last save failed, until a save succeeds.
    SaveFailure Failure() const { return failure; }

    // Just before a batch is written, for what goes into every save.
    Signal<> beforeCommit;

private:
    bool Fail(SaveFailure why);

    std::map<std::filesystem::path, std::optional<std::string>> waiting;
    SaveFailure failure = SaveFailure::None;
    int togetherDepth = 0;
};

}  // namespace zestora
