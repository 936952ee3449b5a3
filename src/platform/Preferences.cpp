/*
 * Holds the game's small settings in memory, in one map for each type, and saves them together
 * with other files through SaveBatch. Setters change the maps and mark them changed; a commit then
 * calls JoinSave, which stages them. Once the game is pausing or quitting, each change is
 * committed at once.
 */
#include "platform/Preferences.h"

#include "platform/storage/SaveBatch.h"

namespace zestora {
namespace {

// A key held under another type counts as absent, so GetInt on a stored string returns the
// fallback.
template <class T>
T ValueOr(const std::map<std::string, T>& table, const std::string& key, const T& fallback) {
    const auto entry = table.find(key);
    return entry == table.end() ? fallback : entry->second;
}

}  // namespace

void Preferences::Values::Fields(RecordIo& io) {
    io("ints", ints);
    io("floats", floats);
    io("strings", strings);
}

void Preferences::Awake() {
    values = file.Load<Values>().value_or(Values());
    // This joins commits that others start, not just those from Save().
    SaveBatch::Instance().beforeCommit.Connect(*this, [this] { JoinSave(); });
}

int Preferences::GetInt(const std::string& key, int fallback) const { return ValueOr(values.ints, key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) const {
    return ValueOr(values.floats, key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return ValueOr(values.strings, key, fallback);
}

template <class T>
void Preferences::Set(std::map<std::string, T>& table, const std::string& key, const T& value) {
    // Storing an equal value neither marks a change nor causes a save.
    if (const auto entry = table.find(key); entry != table.end() && entry->second == value) return;
    // A key lives in one map at a time: SetString on a key that held an int removes the int.
    Erase(key);
    table[key] = value;
    MarkChanged();
}

void Preferences::SetInt(const std::string& key, int value) { Set(values.ints, key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(values.floats, key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(values.strings, key, value); }

bool Preferences::HasKey(const std::string& key) const {
    return values.ints.contains(key) || values.floats.contains(key) || values.strings.contains(key);
}

// Leaves the marking to its callers. While leaving, a mark commits at once and would save Set's
// state between the removal and the new value.
void Preferences::Erase(const std::string& key) {
    values.ints.erase(key);
    values.floats.erase(key);
    values.strings.erase(key);
}

void Preferences::DeleteKey(const std::string& key) {
    if (!HasKey(key)) return;
    Erase(key);
    MarkChanged();
}

// Other components hear of a pause or a quit after this one, and what they store then must not be left behind.
void Preferences::MarkChanged() {
    // Has to be set before Save(), since JoinSave skips unchanged values.
    changed = true;
    if (leaving) Save();
}

// The changes stay in the batch, and are no longer ours to save, until it is written.
void Preferences::JoinSave() {
    // If staging fails, the mark stays and the next commit tries again.
    if (changed) changed = !file.Stage(values);
}

void Preferences::Save() { SaveBatch::Instance().Commit(); }

void Preferences::OnApplicationPause(bool paused) {
    // Resuming clears the flag and saves once more, after which changes wait for a commit again.
    leaving = paused;
    Save();
}

void Preferences::OnApplicationQuit() { OnApplicationPause(true); }

}  // namespace zestora
