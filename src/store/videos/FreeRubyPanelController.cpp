/*
 * Offers rubies for a video in a pop-up, and leaves the amount and the payment to RubyVideo.
 */
#include "store/videos/FreeRubyPanelController.h"

#include "foundation/kit/Kit.h"
#include "store/videos/RubyVideo.h"

namespace zestora {

void FreeRubyPanelController::Spawn() {
    if (RubyVideo::IsUnlocked() && RubyVideo::IsAvailable(Placement::kPopUpRuby)) SpawnPanel<FreeRubyPanelController>();
}

FreeRubyPanelController::FreeRubyPanelController() : VideoOfferPanel(Placement::kPopUpRuby) {}

void FreeRubyPanelController::Build() {
    Kit::Showcase(BuildOffer(Tr("shop_free_rubies"), Tr("free_ruby_text")), "shop/tv_rubies", {}, 360);
}

// Drawn only when the reward is asked for, which is why the pop-up's text is given no amount.
Reward FreeRubyPanelController::DrawReward() { return {.rubies = RubyVideo::DrawAmount()}; }

void FreeRubyPanelController::PayReward(const Reward& reward) { RubyVideo::Pay(reward.rubies, "free.ruby.popup"); }

}  // namespace zestora
