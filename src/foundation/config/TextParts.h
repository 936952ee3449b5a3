// Takes apart the short texts in which configuration packs its numbers: "1_5", "1100_2-1105_2", "1.4.0".
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zestora {

// Empty parts are kept; an empty text is one empty part.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

// Nothing unless the whole text is one decimal integer.
std::optional<int> ParseInt(std::string_view text);

// Nothing unless the whole text is two decimal integers joined by "_".
std::optional<std::pair<int, int>> ParseIntPair(std::string_view text);

}  // namespace zestora
