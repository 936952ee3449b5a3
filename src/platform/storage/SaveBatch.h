// The files of one save, replaced together. Every file waiting is first written beside itself, and only once all of
// them were written are they renamed over the old ones, the game's data first; a crash between two renames is the only
// way to split a save. When any of them cannot be written, none is replaced and all of them wait for the next save, so
// a file that keeps failing holds back the others rather than let them disagree with it on disk.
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
    // While one lives, a file saved waits for the next save that is written at once (the game's data), or for the
    // end of the last Together, which writes whatever still waits unless a save has failed meanwhile.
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
    bool Fail(SaveFailure why, const std::filesystem::path& path, int error);

    std::map<std::filesystem::path, std::optional<std::string>> waiting;
    std::filesystem::path renamedFirst;
    SaveFailure failure = SaveFailure::None;
    int togetherDepth = 0;
    bool hasFailedWhileHeld = false;
};

}  // namespace zestora
