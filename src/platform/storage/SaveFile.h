// One record kept in one file of the data folder. It never writes over something it has not read: a file must be
// loaded first, a damaged one is moved aside to "<name>.bad", and one that cannot be opened is left alone.
// A file is saved as part of the game's save (see SaveBatch), together with the game's data, the preferences and
// whatever else waits, unless it keeps a record of its own that must not wait for the game's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Record.h"

namespace zestora {

class SaveFile {
public:
    enum class Format { Container, PlainJson };
    enum class Unit {
        GameData,      // goes into every save; while it cannot be opened, nothing else is saved either
        WithGameData,  // saved together with the game's data; while it cannot be opened, only it is not saved
        OwnRecord,     // written on its own, whether or not the game could save
    };

    // The name is relative to the data folder: "data.dat", "GameEvent/Quests/1.json".
    explicit SaveFile(std::string fileName, Format fileFormat = Format::Container, Unit saveUnit = Unit::WithGameData);

    // Nothing when the file is missing, damaged or unreadable (the last two are logged): start afresh then.
    template <class T>
    std::optional<T> Load() {
        std::optional<T> record;
        LoadText([&record](std::string_view text) { record = FromJson<T>(text); });
        return record;
    }

    // Writes the save that the file is part of. A failure is logged and gives false, and what was saved waits for the
    // next save. It keeps every old file, or, where only the last syncs failed, the new ones in place of all of them.
    // Inside a SaveBatch::Together it only waits, and gives true.
    template <class T>
    bool Save(const T& record) {
        return SaveText(ToJson(record), Then::Commit);
    }
    // Only puts the record among the files of the next save.
    template <class T>
    bool Stage(const T& record) {
        return SaveText(ToJson(record), Then::Wait);
    }

    // True once Load() has run, whatever it found.
    bool IsLoaded() const { return access != Access::NotLoaded; }
    bool IsWritable() const { return access == Access::Writable; }

private:
    enum class Access { NotLoaded, Writable, Protected };
    enum class Then { Commit, Wait };

    void LoadText(const std::function<void(std::string_view)>& parse);
    bool SaveText(std::string_view text, Then then);

    std::string name;
    Format format;
    Unit unit;
    Access access = Access::NotLoaded;
};

}  // namespace zestora
