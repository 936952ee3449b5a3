/*
 * Draws one win marker of the level card. Awake builds the plate, stars and key, and Init, which
 * needs them, restyles them for each level shown.
 */
#include "menu/levels/SubLevelBtnController.h"

#include "foundation/kit/Kit.h"
#include "menu/detail/DetailLook.h"

namespace zestora {

void SubLevelBtnController::Awake() {
    level = &Kit::Box(GetNode(), "kit/card_plain", {}, {212, 88});
    stars = DetailLook::AddStars(GetNode(), {0, 5}, win, 0, 58);
    key = &Kit::Icon(GetNode(), "icons/key", {88, 24}, 76).GetNode();
    Kit::Sway(*key, 7);
}

// Sets both states of each part, so nothing is carried over from the level shown before.
void SubLevelBtnController::Init(bool isActive, bool isKey) {
    level->Set(isActive ? "kit/card_green" : "kit/card_plain");
    for (Sprite* star : stars) DetailLook::LightStar(*star, isActive);
    key->SetActive(isKey);
}

}  // namespace zestora
