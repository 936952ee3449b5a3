/*
 * Reads and writes JSON documents. ParseJson checks the nesting before the library builds anything
 * and reports failure only by an empty result. LoadJson reads a resource without that check and
 * logs what went wrong.
 */
#include "engine/core/Json.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace zestora {
namespace {

// Copying and writing a document recurse, so one from outside could overflow the stack.
bool IsTooDeep(std::string_view text) {
    constexpr int kMaxDepth = 100;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char letter = text[i];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (letter == '\\') ++i;
        } else {
            // Each comparison counts as 0 or 1. Bracket kinds are not matched here; the parser
            // rejects a mismatch.
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
        }
    }
    return depth > kMaxDepth;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsTooDeep(text)) return std::nullopt;
    // With exceptions turned off by the last argument, malformed text comes back as a discarded
    // value.
    Json json = Json::parse(text.data(), text.data() + text.size(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string WriteJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> LoadJson(std::string_view resourcePath) {
    const auto text = Resources::Read(resourcePath);
    if (!text) {
        Log::Error("{}: no such file", resourcePath);
        return std::nullopt;
    }
    try {
        return std::optional<Json>(std::in_place, Json::parse(text->data(), text->data() + text->size()));
    } catch (const Json::exception& error) {
        Log::Error("{}: {}", resourcePath, error.what());
        return std::nullopt;
    }
}

}  // namespace zestora
