/*
 * Sets a shelf at the height of its row and finds the level buttons that stand on it.
 */
#include "menu/levels/LevelBtnContainer.h"

#include "engine/scene/Node.h"
#include "menu/detail/DetailLook.h"
#include "menu/levels/LevelBtnController.h"
#include "menu/levels/LevelRange.h"

namespace zestora {
namespace {

constexpr float kFirstShelfY = -200;
constexpr float kPlaceWidth = 232;

}  // namespace

void LevelBtnContainer::Awake() {
    GetNode().At(0, kFirstShelfY - static_cast<float>(row * kLevelRowHeight));
    DetailLook::AddShelf(GetNode(), 0);
}

Node& LevelBtnContainer::AddPlace(int place) const {
    // Places 0, 1 and 2 land at -232, 0 and 232, centred on the shelf.
    return GetNode().AddChild("Place", {static_cast<float>(place - 1) * kPlaceWidth, 0});
}

LevelBtnController* LevelBtnContainer::GetLevelBtn(int id) const {
    for (const Node* place : GetNode().Children()) {
        auto* button = place->Get<LevelBtnController>();
        // A place may hold no level button, so the lookup passes over it.
        if (button && button->index == id) return button;
    }
    return nullptr;
}

}  // namespace zestora
