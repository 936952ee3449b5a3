#include "store/videos/FreeRubyVideoRewards.h"

#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "foundation/data/ToolHelper.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/rewards/Payout.h"
#include "platform/Analytics.h"
#include "store/StoreButton.h"
#include "store/ads/AdsController.h"
#include "store/videos/RubyVideo.h"
#include "store/videos/ShopVideoController.h"

namespace zestora {
namespace {

constexpr double kRewardDelay = 0.2;

}  // namespace

void FreeRubyVideoRewards::Start() {
    button = &GetNode().Add<StoreButton>(Kit::Tone::Gold, "shop/tv_rubies", [this] { OnClickClaim(); });
    // Asking also forgets yesterday's views, without which a used-up button would never come back.
    AdsController::Instance().CanShowAds(Placement::kMenuRuby);
    ShowViewsLeft();
    if (!RubyVideo::IsReady() || !RubyVideo::IsUnlocked()) GetNode().SetActive(false);
    if (IsActive()) FirebaseServiceController::Instance().TrackingAdsShow(Placement::kMenuRuby);
}

void FreeRubyVideoRewards::ShowViewsLeft() {
    const int viewsLeft = AdsController::Instance().GetRemainQuota(Placement::kMenuRuby);
    button->Control().SetCount(viewsLeft);
    GetNode().SetActive(viewsLeft > 0);
}

void FreeRubyVideoRewards::Update() {
    const int cooldown = RubyVideo::CooldownLeft();
    const bool isClaimable = cooldown == 0;
    button->SetCaption(isClaimable ? Tr("free") : Phrase(ToolHelper::GetTextTime(cooldown)));
    if (std::exchange(wasClaimable, isClaimable) != isClaimable) button->Control().SetPulsing(isClaimable);
}

void FreeRubyVideoRewards::OnClickClaim() {
    AdsController& ads = AdsController::Instance();
    if (RubyVideo::CooldownLeft() > 0 || ads.GetRemainQuota(Placement::kMenuRuby) <= 0) return;
    ads.WatchVideo(*this, Placement::kMenuRuby, [this] { OnEarnReward(); });
}

void FreeRubyVideoRewards::OnEarnReward() {
    LogEvent("free_ruby", {{"received", 1}});
    // This video has no cooldown of its own; it starts the shop card's, when that is on show.
    RubyVideo::StartCooldown(RubyVideo::CooldownLeft());
    if (auto* shopCard = Find<ShopVideoController>()) shopCard->ResetTime();
    // The rubies wait in the save until the reward pop-up takes them: a game that ends meanwhile pays them.
    const int rubies = RubyVideo::DrawAmount();
    KeepUnclaimed({{kRubyId, rubies}});
    After(kRewardDelay, [this, rubies] {
        ReleaseUnclaimed({{kRubyId, rubies}});
        RubyVideo::Pay(rubies, "menu.reward.ruby");
        ShowViewsLeft();
    });
}

}  // namespace zestora
