// The files of one save, replaced together. Every file waiting is first written beside itself, and only once all of
// them were written are they renamed over the old ones, the game's data first; only a crash or a failed rename between
// two renames splits a save. When any of them cannot be written, none is replaced and all of them wait for the next
// save, so a file that keeps failing holds back the others rather than let them disagree with it on disk.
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
    // Keeps the files saved while it lives from reaching the disk on their own, before the rest of what one action
    // changes: they go with the next save of the game's data, or when the last Together ends, unless a save failed
    // meanwhile and they are left for the next one.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        Handle<SaveBatch> batch;
    };

    // Replaces what was waiting for that file. The game's data is renamed before the rest.
    void Add(const std::filesystem::path& path, std::string bytes, bool isRenamedFirst = false);
    // The file is due but must not be written over: nothing is saved until it can be.
    void Refuse(const std::filesystem::path& path);
    // What a file will hold once the batch is written, if it waits.
    std::optional<std::string> Waiting(const std::filesystem::path& path) const;

    bool IsHeld() const { return togetherDepth > 0; }
    // Writes every file waiting, and first lets `beforeCommit` add what goes into every save. False, with every file
    // still waiting, when one could not be written.
    bool Commit();

    // Why the last save failed, until a save succeeds.
    SaveFailure Failure() const { return failure; }

    Signal<> beforeCommit;

private:
    bool WriteAll();
    bool MarkFailed(SaveFailure why);
    bool Fail(SaveFailure why, const std::filesystem::path& path, int error);

    std::map<std::filesystem::path, std::optional<std::string>> waiting;
    std::filesystem::path renamedFirst;
    SaveFailure failure = SaveFailure::None;
    int togetherDepth = 0;
    bool hasHeldFiles = false;  // since the last save that was written
    bool hasFailedWhileHeld = false;
};

}  // namespace zestora
