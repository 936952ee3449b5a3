// A text with its <color=#rrggbb> ... </color> tags read. Anything else between angle brackets is plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace zestora {

struct RichText {
    struct Letter {
        char32_t character = 0;
        std::optional<Color> color;
    };

    // Bytes that are not UTF-8 become question marks.
    explicit RichText(std::string_view source = {});

    std::string plain;
    std::vector<Letter> letters;
    bool isMalformed = false;
};

}  // namespace zestora
