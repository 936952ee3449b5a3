#include "stations/display/DecorSprite.h"

#include <cmath>

#include "engine/anim/Rig.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"
#include "stations/kitchen/KitchenPictures.h"

namespace zestora {
namespace {

constexpr float kPaceSpread = 0.2f;

}  // namespace

void DecorSprite::Awake() {
    const std::string drawing = PictureAt(decor.picture, Level());
    if (decor.rig.empty()) {
        GetNode().Add<Sprite>(drawing);
        return;
    }
    // The pace depends on the place, so that a row of lanterns does not swing in step.
    const float pace = 1 + kPaceSpread * std::sin(decor.at.x);
    GetNode().Add<Rig>(decor.rig).SetVariable("picture", drawing).Play("idle", true, pace);
}

int IngredientSpriteController::Level() const {
    return RestaurantStore::For(false).GetIngredientLevel(decor.ingredientId);
}

int PlateSpriteController::Level() const { return RestaurantStore::For(false).GetMachineLevel(decor.machineId); }

}  // namespace zestora
