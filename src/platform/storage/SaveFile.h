// One record kept in one file of the data folder. It never writes over something it has not read: a file must be
// loaded first, a damaged one is moved aside to "<name>.bad", and one that cannot be opened is left alone.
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

    // The name is relative to the data folder: "data.dat", "GameEvent/Quests/1.json".
    explicit SaveFile(std::string fileName, Format fileFormat = Format::Container);

    // Nothing when the file is missing, damaged or unreadable (the last two are logged): start afresh then.
    template <class T>
    std::optional<T> Load() {
        std::optional<T> record;
        LoadText([&record](std::string_view text) { record = FromJson<T>(text); });
        return record;
    }

    // Also makes the preferences durable. A failure is logged, keeps the old file and gives false.
    template <class T>
    bool Save(const T& record) {
        return SaveText(ToJson(record));
    }

    // True once Load() has run, whatever it found.
    bool IsLoaded() const { return access != Access::NotLoaded; }
    bool IsWritable() const { return access == Access::Writable; }

private:
    enum class Access { NotLoaded, Writable, Protected };

    void LoadText(const std::function<void(std::string_view)>& parse);
    bool SaveText(std::string_view text);

    std::string name;
    Format format;
    Access access = Access::NotLoaded;
};

}  // namespace zestora
