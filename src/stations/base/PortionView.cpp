/*
 * Draws one portion with two stacked sprites: Show picks their pictures for a state, and
 * SetProgress sets how far the upper one has faded in over the lower.
 */
#include "stations/base/PortionView.h"

#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "stations/kitchen/KitchenPictures.h"

namespace zestora {

PortionView::PortionView(std::string foodPicture, int foodLevel) : picture(std::move(foodPicture)), level(foodLevel) {}

void PortionView::Awake() {
    food = &GetNode().Make<Sprite>({});
    cooked = &GetNode().Make<Sprite>({});
}

void PortionView::Show(MachineStates state) {
    const auto only = [this](std::string_view stage) { return PictureOnlyIn(picture, stage, level); };
    const std::string done = PictureIn(picture, "done", level);
    cooked->Set(std::string_view());
    food->color = {};
    switch (state) {
        case MachineStates::Standby: food->Set(only("idle")); break;
        case MachineStates::Working: {
            const std::string raw = only("raw");
            const std::string cooking = only("cooking");
            // With both raw and cooking drawings the food fades from raw to cooking. If either is
            // missing it fades to done, from the one there is.
            food->Set(raw.empty() ? cooking : raw);
            cooked->Set(raw.empty() || cooking.empty() ? done : cooking);
            // Has to follow both Set calls, because it looks at whether the lower sprite has a
            // picture.
            SetProgress(0);
            break;
        }
        case MachineStates::Completed: food->Set(done); break;
        case MachineStates::Burned: {
            const std::string burned = only("burned");
            food->Set(burned.empty() ? done : burned);
            if (burned.empty()) food->color = StandInTint(state);
            break;
        }
    }
}

void PortionView::SetProgress(float progress) {
    const bool isAlone = food->PictureName().empty();
    // Without a lower picture the upper one must stay visible, so it starts at 0.55. Halfway it is
    // at 0.775, against about 0.2 over raw food.
    cooked->color.a = isAlone ? glm::mix(0.55f, 1.f, progress) : glm::smoothstep(0.3f, 1.f, progress);
}

Color StandInTint(MachineStates state) {
    if (state == MachineStates::Burned) return Color::Hex(0x4a3630);
    return state == MachineStates::Working ? Color::Hex(0xffc9a0) : Color{};
}

}  // namespace zestora
