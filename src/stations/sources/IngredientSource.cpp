/*
 * Shows one ingredient as a tappable picture and leaves what a tap gives to the derived class's
 * Give. Awake reads the unlock state and upgrade level once, so a later change in the save does
 * not alter this object.
 */
#include "stations/sources/IngredientSource.h"

#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"
#include "stations/base/Feedback.h"
#include "stations/base/LevelFacts.h"
#include "stations/kitchen/KitchenPictures.h"

namespace zestora {

IngredientSource::IngredientSource(int ingredientId, std::string sourcePicture, bool isEventKitchen)
    : id(ingredientId), picture(std::move(sourcePicture)), isEvent(isEventKitchen) {}

void IngredientSource::Awake() {
    originPosition = GetNode().position;
    // The result is kept as well as used to hide the node, because AddIngredient checks it on each
    // tap.
    isIngredientUnlocked = IsIngredientUnlocked(id, isEvent);
    sprite = &GetNode().Make<Sprite>({}, PictureAt(picture, RestaurantStore::For(isEvent).GetIngredientLevel(id)));
    GetNode().SetActive(isIngredientUnlocked);
}

void IngredientSource::AddIngredient() {
    if (!isIngredientUnlocked) return;
    ScaleIngredient();
    Give();
}

void IngredientSource::ScaleIngredient() { PlayTapPulse(GetNode()); }

void IngredientSource::Pulse() { PlayHintHop(GetNode(), originPosition); }

// Needs Awake to have run, since that creates the sprite.
Rect IngredientSource::Bounds() const { return sprite->Bounds(); }

}  // namespace zestora
