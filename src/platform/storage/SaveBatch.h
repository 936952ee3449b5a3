// The files of one save, replaced together by a SaveWriter. When any of them cannot be written, none is replaced, or
// all are but not for sure, and all of them wait for the next save: a file that keeps failing holds back the others
// rather than let them disagree with it on disk.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/storage/SaveWriter.h"

namespace zestora {

enum class SaveFailure { None, DiskFull, Unwritable };

class SaveBatch : public Component, public Singleton<SaveBatch> {
public:
    // Makes one save of all that one action saves: while it lives, every save only waits, and when the last Together
    // ends whatever waits is written.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        Handle<SaveBatch> batch;
    };

    // Replaces what was waiting for that file.
    void Add(const std::filesystem::path& path, std::string bytes);
    // The file is due but must not be written over: nothing is saved until it can be.
    void Refuse(const std::filesystem::path& path);
    // What a file will hold once the batch is written, if it waits.
    std::optional<std::string> Waiting(const std::filesystem::path& path) const;

    // Writes every file waiting, and first lets `beforeCommit` add what goes into every save. False, with every file
    // still waiting, when one could not be written. Inside a Together it only waits, and gives true.
    bool Commit();

    // Why the last save failed, until a save succeeds.
    SaveFailure Failure() const { return failure; }

    Signal<> beforeCommit;
    Signal<> afterCommit;  // once a save was written

private:
    void Awake() override;
    bool IsHeld() const { return togetherDepth > 0; }
    bool WriteAll();
    bool MarkFailed(SaveFailure why);
    bool Fail(SaveFailure why, const std::filesystem::path& path, int error);

    SaveWriter writer;
    std::map<std::filesystem::path, std::optional<std::string>> waiting;
    SaveFailure failure = SaveFailure::None;
    int togetherDepth = 0;
    bool hasHeldSaves = false;  // since the last save that was written
};

}  // namespace zestora
