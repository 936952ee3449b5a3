// Small settings, flags and time stamps under plain keys, kept in "preferences.json". A key holds one kind of value;
// asking for another kind gives the fallback. Changes go with the next save of the game (see SaveBatch), which the
// application also makes when it pauses or quits.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "platform/storage/SaveFile.h"

namespace zestora {

class Preferences : public Component, public Singleton<Preferences> {
public:
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    // Saves now, with whatever else waits to be saved.
    void Save();

private:
    struct Values {
        std::map<std::string, int> ints;
        std::map<std::string, float> floats;
        std::map<std::string, std::string> strings;

        void Fields(RecordIo& io);
    };

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    template <class T>
    void Set(std::map<std::string, T>& table, const std::string& key, const T& value);
    void Erase(const std::string& key);
    void MarkChanged();
    // Puts the changes into the save that is about to be written.
    void JoinSave();

    SaveFile file{"preferences.json", SaveFile::Format::PlainJson};
    Values values;
    bool changed = false;
    bool leaving = false;
};

}  // namespace zestora
