/*
 * Holds the rules for readiness, amount, cooldown and payment that the free-ruby videos share. The
 * cooldown is a pair in the save, a stamp and the seconds left at that stamp, and both must change
 * together. Pay chooses its route by whether the menu is open.
 */
#include "store/videos/RubyVideo.h"

#include "engine/core/Random.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "platform/Device.h"
#include "store/StoreScene.h"
#include "store/ads/AdsController.h"

namespace zestora::RubyVideo {
namespace {

constexpr int kFewestRubies = 2;
constexpr int kMostRubies = 4;
constexpr int kUnlockLevel = 2;

}  // namespace

bool IsReady() { return Device::Instance().IsReachable() && AdsController::Instance().IsRewardVideoAdsReady(); }

bool IsAvailable(const std::string& adsName) { return IsReady() && AdsController::Instance().CanShowAds(adsName); }

bool IsUnlocked() { return DataController::Instance().GetLevelState(1, kUnlockLevel) > 0; }

// The upper bound is raised by one so that 4 can be drawn as well.
int DrawAmount() { return Random::Int(kFewestRubies, kMostRubies + 1); }

// The stamp moves by the whole seconds taken off, so that asking every frame loses no fraction.
int CooldownLeft() {
    DataController& data = DataController::Instance();
    const int passed = SecondsSince(data.VideoRewardTimeStamp());
    // With 100 seconds left and 30 whole seconds passed, 70 are stored and the stamp moves on by
    // 30.
    data.SetVideoRewardDuration(data.VideoRewardDuration() - passed);
    // The minimum keeps the stamp from lying ahead of the clock.
    data.SetVideoRewardTimeStamp(std::min(UtcStamp(), data.VideoRewardTimeStamp() + passed));
    return data.VideoRewardDuration();
}

void StartCooldown(int seconds) {
    DataController& data = DataController::Instance();
    data.SetVideoRewardTimeStamp(UtcStamp());
    data.SetVideoRewardDuration(seconds);
    data.SaveData(true);
}

// The doubling placement counts only in the menu, where an empty one turns doubling off. In a
// level the rubies are added and saved at once.
void Pay(int rubies, const std::string& source, const std::string& doublingPlacement) {
    FirebaseServiceController::Instance().TrackingEarnRuby(source, rubies);
    if (IsInMenu()) {
        ShowReward({.rubies = rubies}, {.canDouble = !doublingPlacement.empty(), .adsName = doublingPlacement});
        return;
    }
    DataController& data = DataController::Instance();
    data.SetRuby(data.Ruby() + rubies);
    data.SaveData(true);
    PlaySfx("sfx/ruby");
    Kit::Burst({});
    Kit::FloatText(Tr("free_ruby_paid", rubies), {});
}

}  // namespace zestora::RubyVideo
