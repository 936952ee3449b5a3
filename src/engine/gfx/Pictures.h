// Baked pictures by name ("icons/coin"), and pictures decoded while the game runs.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace zestora {

struct Picture;

namespace Pictures {

// A missing picture is logged as an error, once, and gives null.
const Picture* Get(std::string_view name);
bool Exists(std::string_view name);
// The picture's rectangle around its pivot, in design pixels.
Rect Bounds(const Picture& picture);
// The same without empty margins and shadows: what has to fit when the picture is to fill a box.
Rect SolidBounds(const Picture& picture);

// From PNG or JPEG bytes, with the pivot in the middle. Broken bytes are logged with `name` and give null.
std::shared_ptr<const Picture> Decode(std::string_view bytes, std::string_view name);

}  // namespace Pictures

}  // namespace zestora
