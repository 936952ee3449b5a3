/*
 * Parses the text as number, character, number and refuses leftovers or sides outside the limits.
 */
#include "app/ScreenSize.h"

#include <sstream>
#include <stdexcept>

namespace zestora {

glm::ivec2 ParseScreenSize(const std::string& text) {
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    std::istringstream in(text);
    glm::ivec2 size;
    char cross = 0;
    // Reading the last number must reach the end of the text, so "1280x720p" fails.
    const bool isWellFormed = in >> size.x >> cross >> size.y && cross == 'x' && in.eof();
    // Clamping changes a size outside the range: 100x720 becomes 160x720, differs and is refused.
    if (!isWellFormed || size != glm::clamp(size, kSmallest, kLargest)) {
        throw std::runtime_error("--size takes a width and a height, like 1280x720");
    }
    return size;
}

}  // namespace zestora
