/*
 * Turns picture names into drawings that exist, and foods into stacks of placed drawings. The
 * lookups by state build a longer name and leave the level to PictureAt. FoodPictures uses
 * PictureAt to make a list, which AddPictures or AddFittedPictures then turns into sprite nodes.
 */
#include "stations/kitchen/KitchenPictures.h"

#include <algorithm>

#include "engine/gfx/Pictures.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/config/LevelRules.h"
#include "stations/kitchen/KitchenData.h"

namespace zestora {

std::string PictureAt(const std::string& name, int level) {
    if (name.empty()) return {};
    const std::string forLevel = name + "_" + std::to_string(level);
    if (Pictures::Exists(forLevel)) return forLevel;
    return Pictures::Exists(name) ? name : std::string();
}

std::string PictureOnlyIn(const std::string& name, std::string_view state, int level) {
    return name.empty() ? name : PictureAt(name + "_" + std::string(state), level);
}

// For "pan", "raw" and level 2 the order is pan_raw_2, pan_raw, pan_2, pan, so the state counts
// for more than the level.
std::string PictureIn(const std::string& name, std::string_view state, int level) {
    const std::string forState = PictureOnlyIn(name, state, level);
    return forState.empty() ? PictureAt(name, level) : forState;
}

bool IsDrawnAtEveryLevel(const std::string& name) {
    for (int level = 1; level <= kMaxUpgradeLevel; ++level) {
        if (PictureAt(name, level).empty()) return false;
    }
    return true;
}

bool IsDrawnInSomeState(const std::string& name) {
    constexpr const char* kEndings[] = {"", "_idle", "_raw", "_cooking", "_done"};
    // One ending must cover all levels by itself; "_raw" at some levels and "_done" at the others
    // is not enough.
    return std::ranges::any_of(kEndings, [&](const char* ending) { return IsDrawnAtEveryLevel(name + ending); });
}

PictureBounds& PictureBounds::Add(const std::string& drawing, Vec2 at, float scale) {
    const Picture* picture = drawing.empty() ? nullptr : Pictures::Get(drawing);
    if (!picture) return *this;
    const Rect own = Pictures::Bounds(*picture);
    return Add(Rect{at + own.min * scale, at + own.max * scale});
}

PictureBounds& PictureBounds::Add(const Rect& rect) {
    // The first rectangle is taken as it is. Starting from an empty one would stretch the bounds
    // to the origin.
    bounds = bounds ? Rect{glm::min(bounds->min, rect.min), glm::max(bounds->max, rect.max)} : rect;
    return *this;
}

std::vector<PlacedPicture> FoodPictures(const KitchenData& kitchen, const KitchenFood& food,
                                        const std::function<int(int)>& levelOf) {
    std::vector<PlacedPicture> pictures;
    for (const std::string& layer : food.layers) {
        // The layers replace the ingredients, so they all follow the upgrade level of the first
        // one.
        pictures.push_back({PictureAt(layer, levelOf(food.ingredientIds.front()))});
    }
    if (!pictures.empty()) return pictures;

    float height = 0;
    for (const int id : food.ingredientIds) {
        const KitchenIngredient& ingredient = *kitchen.FindIngredient(id);
        pictures.push_back({PictureAt(ingredient.picture, levelOf(id)), {0, height}});
        // Raised after the push, so a lift moves only what follows: lifts of 10, 5 and 0 put the
        // pictures at 0, 10 and 15.
        height += ingredient.lift;
    }
    // A second pass, because a top must lie over every ingredient, at the full height of the
    // stack.
    for (const int id : food.ingredientIds) {
        const std::string& top = kitchen.FindIngredient(id)->top;
        if (!top.empty()) pictures.push_back({PictureAt(top, levelOf(id)), {0, height}});
    }
    return pictures;
}

Node& AddPictures(Node& parent, const std::vector<PlacedPicture>& pictures) {
    Node& stack = parent.AddChild();
    for (const PlacedPicture& picture : pictures) {
        stack.AddChild({}, picture.at).Scaled(picture.scale).Add<Sprite>(picture.drawing);
    }
    return stack;
}

Node& AddFittedPictures(Node& parent, const std::vector<PlacedPicture>& pictures, Vec2 box) {
    PictureBounds all;
    for (const auto& [drawing, at, size] : pictures) {
        if (!Pictures::Exists(drawing)) continue;
        const Rect solid = Pictures::SolidBounds(*Pictures::Get(drawing));
        all.Add(Rect{at + solid.min * size, at + solid.max * size});
    }
    const Rect bounds = all.Get();
    // A size of at least 1 keeps an empty list of pictures from dividing by zero.
    const Vec2 fit = box / glm::max(bounds.Size(), Vec2(1));
    const float scale = std::min(fit.x, fit.y);

    Node& frame = parent.AddChild().Sized(box);
    // The shift is scaled too, as a node's position is not affected by its own scale: a width from
    // 0 to 200 in a box of 100 is halved, and its centre at 100 moves by -50.
    AddPictures(frame, pictures).At(-bounds.Centre() * scale).Scaled(scale);
    return frame;
}

}  // namespace zestora
