// The stand-in's profile pictures: a smiling face, 100 pixels square, whose colours follow from a text.
#pragma once

#include <string_view>

#include "engine/gfx/Image.h"

namespace zestora {

Image PaintPortrait(std::string_view seed);

}  // namespace zestora
