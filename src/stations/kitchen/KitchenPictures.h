// A kitchen names a picture once; these find the drawing of it that suits an upgrade level and a state.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace zestora {

struct KitchenData;
struct KitchenFood;
class Node;

// "<name>_<level>", else the name itself; empty when neither is drawn.
std::string PictureAt(const std::string& name, int level);
// The same for "<name>_<state>".
std::string PictureOnlyIn(const std::string& name, std::string_view state, int level);
// The drawing for that state, else the plain one.
std::string PictureIn(const std::string& name, std::string_view state, int level);

bool IsDrawnAtEveryLevel(const std::string& name);
bool IsDrawnInSomeState(const std::string& name);

// Grows to take in pictures, as they lie around a node.
class PictureBounds {
public:
    // An empty name adds nothing.
    PictureBounds& Add(const std::string& drawing, Vec2 at = {}, float scale = 1);
    PictureBounds& Add(const Rect& rect);
    Rect Get() const { return bounds.value_or(Rect{}); }

private:
    std::optional<Rect> bounds;
};

struct PlacedPicture {
    std::string drawing;
    Vec2 at{0, 0};
    float scale = 1;
};

// The stack of pictures that shows a food, back to front.
std::vector<PlacedPicture> FoodPictures(const KitchenData& kitchen, const KitchenFood& food,
                                        const std::function<int(int ingredientId)>& levelOf);

// A new child of `parent` that draws them.
Node& AddPictures(Node& parent, const std::vector<PlacedPicture>& pictures);
// The same, centred and scaled to fit the box.
Node& AddFittedPictures(Node& parent, const std::vector<PlacedPicture>& pictures, Vec2 box);

}  // namespace zestora
