#include "app/ScreenSize.h"

#include <sstream>

namespace zestora {

std::optional<glm::ivec2> ParseScreenSize(const std::string& text) {
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    std::istringstream in(text);
    glm::ivec2 size;
    char cross = 0;
    if (!(in >> size.x >> cross >> size.y) || cross != 'x' || !in.eof()) return std::nullopt;
    if (size != glm::clamp(size, kSmallest, kLargest)) return std::nullopt;
    return size;
}

}  // namespace zestora
