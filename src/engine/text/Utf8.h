// Reads UTF-8 strictly.
#pragma once

#include <optional>
#include <string_view>

namespace zestora {

// Takes the first character off a text that is not empty. A malformed sequence loses one byte and gives nothing.
std::optional<char32_t> TakeCharacter(std::string_view& text);

}  // namespace zestora
