/*
 * Cuts text at a separator and reads whole decimal integers from the pieces, answering malformed
 * input with an empty optional instead of an exception. The views from SplitText point into the
 * caller's text, which must outlive them.
 */
#include "foundation/config/TextParts.h"

#include <charconv>

namespace zestora {

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first foreign character: "12a" yields 12 with end short of last, and
    // is refused.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> ParseIntPair(std::string_view text) {
    const auto parts = SplitText(text, '_');
    if (parts.size() != 2) return std::nullopt;
    const auto first = ParseInt(parts[0]);
    const auto second = ParseInt(parts[1]);
    if (!first || !second) return std::nullopt;
    return std::pair(*first, *second);
}

}  // namespace zestora
