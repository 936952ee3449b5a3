/*
 * Finds a button's dot by its picture and its place in the scene.
 */
#include "tests/liveops/RewardsFixture.h"

#include <algorithm>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Find.h"

namespace zestora {

bool RewardsFixture::HasDot(const std::string& button) {
    // Once a dot is found the button is dereferenced, so it must exist.
    return std::ranges::any_of(FindAll<Sprite>(), [&](const Sprite* sprite) {
        return sprite->PictureName() == "kit/dot" && sprite->GetNode().IsInside(*Part(button));
    });
}

}  // namespace zestora
