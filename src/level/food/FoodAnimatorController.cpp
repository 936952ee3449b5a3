#include "level/food/FoodAnimatorController.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

namespace zestora {

void FoodAnimatorController::PlayFoodAppear() {
    // In real time, because a hint about this very food may stop the game now.
    Animate(GetNode().Scaled(0.7f), "pulse")
        .Real()
        .ScaleTo({1.1f, 1.2f}, 0.09f)
        .ScaleTo({1.06f, 0.93f}, 0.08f, Ease::SineInOut)
        .ScaleTo(1, 0.08f);
}

void FoodAnimatorController::OnDisable() { StopTweens(GetNode().Scaled(1)); }

}  // namespace zestora
