// The language table: assets/texts/<Language>/*.json, each a flat map from key to text.
#pragma once

#include <fmt/core.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zestora {

// Something to show: a literal text, or a key with values for {0}, {1}... that follows the current language.
struct Phrase {
    Phrase() = default;
    Phrase(std::string literal) : text(std::move(literal)) {}
    Phrase(const char* literal) : text(literal) {}

    std::string Str() const;
    bool operator==(const Phrase&) const = default;

    std::string text;
    bool isKey = false;
    std::vector<std::string> values;
};

template <class... Values>
Phrase Tr(std::string key, const Values&... values) {
    Phrase phrase(std::move(key));
    phrase.isKey = true;
    (phrase.values.push_back(fmt::format("{}", values)), ...);
    return phrase;
}

namespace Language {

const std::string& Current();
// Every text on screen follows at once. A language without a folder is logged and changes nothing.
bool Set(const std::string& name);
bool Has(std::string_view key);
// Falls back to English; a key that English lacks too is logged as an error and shown as it is.
std::string Get(std::string_view key);
// The keys that were asked for and that the current language lacks.
const std::set<std::string>& MissingKeys();

}  // namespace Language

}  // namespace zestora
