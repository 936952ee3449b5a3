/*
 * Builds the shop card once and refreshes its button every frame from the placement's permission,
 * the views left and the shared cooldown. A tap goes through OnClickClaim to the video, and an
 * earned reward starts the cooldown, pays and hides the shop.
 */
#include "store/videos/ShopVideoController.h"

#include "foundation/data/ToolHelper.h"
#include "foundation/kit/Kit.h"
#include "store/ads/AdsController.h"
#include "store/shop/OfferCards.h"
#include "store/shop/ShopController.h"
#include "store/videos/RubyVideo.h"

namespace zestora {

void ShopVideoController::Awake() {
    Node& node = GetNode().Sized(kShopCardSize);
    Kit::Box(node, "shop/card_blue", {}, node.size);
    Kit::Rays(node, {0, 44}, 300, {});
    Kit::Label(node, Tr("shop_free_rubies"), {0, 210}, {270, 84}, Kit::Outlined(40));
    Kit::Sway(Kit::Icon(node, "shop/tv_rubies", {0, 44}, 260).GetNode(), 3);
    // The text is fixed, so it must be changed together with the range in RubyVideo::DrawAmount.
    Kit::Amount(node, "icons/ruby", "2-4", {0, -108}, {240, 56}, Kit::Outlined(42));
    watchBtn = &Kit::VideoButton(node, "WatchRubyVideo", "", {0, -198}, [this] { OnClickClaim(); }, {264, 100});
}

void ShopVideoController::Start() {
    if (RubyVideo::IsReady() && RubyVideo::CooldownLeft() == 0)
        AdsController::Instance().OfferVideo(Placement::kShopRuby);
}

void ShopVideoController::Update() {
    const bool isAllowed = RubyVideo::IsAvailable(Placement::kShopRuby);
    const int viewsLeft = AdsController::Instance().GetRemainQuota(Placement::kShopRuby);
    const int cooldown = RubyVideo::CooldownLeft();
    const bool canWatch = isAllowed && cooldown == 0;

    Phrase status = canWatch ? Tr("shop_watch_video") : Tr("shop_no_video");
    // Later lines win: with 90 seconds left the time replaces the plain status, but with no views
    // left the card points to tomorrow even while the cooldown runs.
    if (cooldown > 0 && RubyVideo::IsReady()) status = ToolHelper::GetTextTime(cooldown);
    if (viewsLeft <= 0) status = Tr("shop_tomorrow");
    watchBtn->SetAvailable(canWatch).SetIcon(canWatch ? "icons/video" : "").SetLabel(status);
    watchBtn->SetCount(viewsLeft).SetDot(canWatch);
}

void ShopVideoController::OnClickClaim() {
    if (RubyVideo::CooldownLeft() > 0) return;
    AdsController::Instance().WatchVideo(*this, Placement::kShopRuby, [this] { OnEarnReward(); });
}

void ShopVideoController::ResetTime() {
    RubyVideo::StartCooldown(AdsController::Instance().GetAdsSettingByName(Placement::kShopRuby).adsCooldown);
}

void ShopVideoController::OnEarnReward() {
    // The cooldown is saved before the payment, so it already holds when the reward appears.
    ResetTime();
    RubyVideo::Pay(RubyVideo::DrawAmount(), "shop.reward.ruby", Placement::kDoubleRuby);
    ShopController::Instance().OnHide();
}

}  // namespace zestora
