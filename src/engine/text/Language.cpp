/*
 * Turns keys into texts of the current language. A Phrase asks Get, which looks in the current
 * table, then in the English one, and at last returns the key itself. The state is one Tables
 * module of the engine. A language is read from its JSON files at the first lookup, so Set merely
 * changes the name and forgets the missing keys.
 */
#include "engine/text/Language.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace zestora {
namespace {

constexpr const char* kEnglish = "English";

using Table = std::map<std::string, std::string, std::less<>>;

Table ReadTable(const std::string& language) {
    Table table;
    for (const std::string& file : Resources::List("texts/" + language)) {
        const auto texts = file.ends_with(".json") ? LoadJson(file) : std::nullopt;
        if (!texts) continue;
        for (const auto& [key, text] : texts->items()) {
            if (text.is_string()) {
                // emplace keeps the first text if a key turns up again in a later file.
                table.emplace(key, text.get<std::string>());
            } else {
                Log::Error("{}: \"{}\" is not a text", file, key);
            }
        }
    }
    return table;
}

struct Tables {
    std::string current = kEnglish;
    std::map<std::string, Table> read;
    std::set<std::string> missingKeys;

    const std::string* Find(const std::string& language, std::string_view key) {
        const auto [table, isNew] = read.try_emplace(language);
        // A language without texts leaves an empty table here and is not read again.
        if (isNew) table->second = ReadTable(language);
        const auto entry = table->second.find(key);
        return entry == table->second.end() ? nullptr : &entry->second;
    }
};

Tables& TheTables() { return Engine::Current().Module<Tables>(); }

// One pass, so that a value which itself looks like a placeholder stays as it is.
std::string Substitute(std::string_view pattern, const std::vector<std::string>& values) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool isPlaceholder = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // The index is unsigned, so a character below '0' wraps to a huge value and fails the test
        // that follows. With two values, "{2}" also stays as written.
        const std::size_t index = isPlaceholder ? pattern[i + 1] - '0' : values.size();
        if (index < values.size()) {
            result += values[index];
            i += 2;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace

std::string Phrase::Str() const { return isKey ? Substitute(Language::Get(text), values) : text; }

const std::string& Language::Current() { return TheTables().current; }

bool Language::Set(const std::string& name) {
    if (name == Current()) return true;
    const auto languages = Resources::ListFolders("texts");
    // English is accepted without a folder, as it is the start and the fallback.
    if (name != kEnglish && std::ranges::find(languages, name) == languages.end()) {
        Log::Warn("There are no texts in the language \"{}\"", name);
        return false;
    }
    TheTables().current = name;
    TheTables().missingKeys.clear();
    return true;
}

// Unlike Get, this does not record a missing key.
bool Language::Has(std::string_view key) { return TheTables().Find(Current(), key) || TheTables().Find(kEnglish, key); }

std::string Language::Get(std::string_view key) {
    Tables& tables = TheTables();
    if (const std::string* text = tables.Find(tables.current, key)) return *text;
    // Noted before trying English, so a key that only English has counts as missing too. The set
    // also limits the error below to once per key until the language changes.
    const bool isFirstMiss = tables.missingKeys.emplace(key).second;
    if (const std::string* english = tables.Find(kEnglish, key)) return *english;
    if (isFirstMiss) Log::Error("Text \"{}\" does not exist", key);
    return std::string(key);
}

const std::set<std::string>& Language::MissingKeys() { return TheTables().missingKeys; }

}  // namespace zestora
