/*
 * Stands between a record's text and its file on disk. LoadText settles the access state, and
 * SaveText obeys it, so nothing is written before a load. The text then goes into the shared
 * SaveBatch or, without one, straight to the file, and a load asks the batch before the disk.
 */
#include "platform/storage/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveBatch.h"
#include "platform/storage/SaveContainer.h"

namespace zestora {

namespace fs = std::filesystem;

namespace {

// Null for an OwnRecord, and also when no SaveBatch exists: the file is then written at once, on
// its own.
SaveBatch* BatchOf(SaveFile::Unit unit) {
    return unit == SaveFile::Unit::OwnRecord ? nullptr : SaveBatch::TryInstance();
}

}  // namespace

SaveFile::SaveFile(std::string fileName, Format fileFormat, Unit saveUnit)
    : name(std::move(fileName)), format(fileFormat), unit(saveUnit) {}

void SaveFile::LoadText(const std::function<void(std::string_view)>& parse) {
    const fs::path path = DataPath(name);
    const auto unpacked = [this](std::string_view bytes) {
        return format == Format::Container ? UnpackSaveContainer(bytes) : bytes;
    };
    // Set before the early returns, so that a missing file can be created by the first save. Only
    // the failures below take it back.
    access = Access::Writable;
    // A save that has not reached the disk yet is what the game last knew of the file.
    const SaveBatch* batch = BatchOf(unit);
    // A refused file has an entry without bytes, which counts as not waiting, so the disk is tried
    // again.
    if (const auto waiting = batch ? batch->Waiting(path) : std::nullopt) return parse(unpacked(*waiting));

    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Only a file known to be missing ends here. Any other status error, or a folder of that name,
    // falls through and protects the path.
    if (status.type() == fs::file_type::not_found) return;

    const char* unsaved =
        unit == Unit::GameData ? "the game is not saved until it can be" : "nothing will be saved to it";
    const auto bytes = fs::is_regular_file(status) ? Resources::ReadFile(path) : std::nullopt;
    if (!bytes) {
        Log::Error("{} cannot be opened. It is left as it is, and {}", path.string(), unsaved);
        access = Access::Protected;
        return;
    }
    try {
        parse(unpacked(*bytes));
    } catch (const RecordError& damage) {
        // Once the damaged file is moved, its path is free and access stays Writable. If it cannot
        // be moved, a save would destroy it.
        if (Disk::Current().Rename(path, path.string() + ".bad") != 0) {
            access = Access::Protected;
            Log::Error("{}: {}. It cannot be moved aside, and {}", path.string(), damage.what(), unsaved);
        } else {
            Log::Error("{}: {}. It was moved aside", path.string(), damage.what());
        }
    }
}

bool SaveFile::SaveText(std::string_view text, Then then) {
    if (access == Access::NotLoaded) {
        Log::Debug("{} is not written before it has been loaded", name);
        return false;
    }
    const fs::path path = DataPath(name);
    std::string bytes = format == Format::Container ? PackSaveContainer(text) : std::string(text);
    SaveBatch* batch = BatchOf(unit);
    if (!batch) return access == Access::Writable && WriteFileAtomically(path, bytes);
    if (access == Access::Writable) {
        batch->Add(path, std::move(bytes));
    } else if (unit == Unit::GameData) {
        // The refused entry makes the whole batch fail to commit, whereas a protected WithGameData
        // file just returns false below and leaves the batch alone.
        batch->Refuse(path);
    } else {
        return false;
    }
    if (then == Then::Wait) return access == Access::Writable;
    // The answer is for the whole batch: false may be due to another file.
    return batch->Commit();
}

}  // namespace zestora
