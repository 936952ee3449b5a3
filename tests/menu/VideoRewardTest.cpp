// What a rewarded video pays is on disk when it is paid: a game killed right after the video keeps it.
#include <functional>

#include "engine/scene/Find.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Reward.h"
#include "liveops/freegifts/FreeGiftDay.h"
#include "liveops/quests/QuestController.h"
#include "menu/upgrades/UpgradeItem.h"
#include "store/ads/AdScreen.h"
#include "store/videos/FreeCoinPanelController.h"
#include "store/videos/NoAdsPanelController.h"
#include "tests/menu/DetailFixture.h"

namespace zestora {
namespace {

constexpr UpgradeItem kToaster{UpgradeKind::Machine, kBreadMachineId};

// A balance with what waits in a reward pop-up, which the next scene change pays.
int WithUnclaimed(int balance, int itemId) {
    for (const Items& waiting : Data().GetGameData().unclaimedRewards) {
        if (waiting.itemId == itemId) balance += waiting.itemQuantity;
    }
    return balance;
}

class VideoRewardTest;

struct VideoPlacement {
    const char* name;
    // Takes the game to the video's button, by taps where a player has them.
    std::function<void(VideoRewardTest&)> reach;
    const char* button;
    // What the video pays, as it stands.
    std::function<std::string()> reward;
};

void PrintTo(const VideoPlacement& placement, std::ostream* out) { *out << placement.name; }

class VideoRewardTest : public DetailFixture, public testing::WithParamInterface<VideoPlacement> {
public:
    void Watch(const std::string& button) {
        Tap(button);
        ASSERT_TRUE(game.WaitFor([] { return Find<AdScreen>() != nullptr; })) << "no video for " << button;
        ASSERT_TRUE(game.WaitFor([] { return !Find<AdScreen>(); }, 40));
        game.Wait(0.6);
    }

    using DetailFixture::OpenCafe;
    using DetailFixture::OpenStreet;
    using GameTest::game;
    using GameTest::Tap;
};

TEST_P(VideoRewardTest, KeepsItsRewardThroughAKill) {
    const VideoPlacement& placement = GetParam();
    placement.reach(*this);
    const std::string before = placement.reward();
    Watch(placement.button);
    const std::string paid = placement.reward();
    ASSERT_NE(paid, before) << "the video paid nothing";

    game.Kill();
    game.Launch();
    Staging::OpenMenu(game);
    EXPECT_EQ(placement.reward(), paid);
}

const VideoPlacement kPlacements[] = {
    {"energy",
     [](VideoRewardTest& test) {
         Data().GetGameData().energy = 0;
         Data().SetEnergyTimeStamp(UtcStamp());
         test.OpenStreet();
         test.Tap("BuyEnergy");
     },
     "EnergyVideo", [] { return std::to_string(Data().Energy()); }},
    {"delivery",
     [](VideoRewardTest& test) {
         Data().SetMachineStage(kToaster.id, 2, 0, false);
         kToaster.StartDelivery();
         test.OpenCafe(16, DetailTab::Machines);
     },
     "SpeedUp", [] { return fmt::format("{} {}", Data().GetMachineTimeStamp(kToaster.id), kToaster.HasBeenSpedUp()); }},
    {"no interstitials",
     [](VideoRewardTest& test) {
         test.OpenStreet();
         test.Tap("NoAds");
     },
     "WatchNoAdsVideo", [] { return std::to_string(Prefs().GetFloat(NoAdsPanelController::kLastVideoKey, -1)); }},
    {"quest swap",
     [](VideoRewardTest& test) {
         test.OpenStreet();
         test.Tap("Quests");
     },
     "SwapQuestByVideo2", [] { return std::to_string(QuestController::Instance().ActiveQuests().at(1)->id); }},
    {"free gift",
     [](VideoRewardTest& test) {
         test.OpenStreet();
         test.Tap("FreeGifts");
     },
     "WatchGift2", [] { return std::to_string(FreeGiftDay().Gifts().at(1).tmpProgress); }},
    {"free coins",
     [](VideoRewardTest& test) {
         test.OpenStreet();
         ASSERT_TRUE(FreeCoinPanelController::Spawn(240));
     },
     "WatchFreeVideo", [] { return std::to_string(WithUnclaimed(Data().Gold(), kGoldId)); }},
    {"shop rubies",
     [](VideoRewardTest& test) {
         test.OpenStreet();
         test.Tap({"Shop", "RubiesTab"});
     },
     "WatchRubyVideo", [] { return std::to_string(WithUnclaimed(Data().Ruby(), kRubyId)); }},
    {"doubled rubies",
     [](VideoRewardTest& test) {
         test.OpenStreet();
         test.Tap({"Shop", "RubiesTab", "WatchRubyVideo"});
         ASSERT_TRUE(test.game.WaitFor([] { return !Find<AdScreen>(); }, 40));
     },
     "Double", [] { return std::to_string(WithUnclaimed(Data().Ruby(), kRubyId)); }},
};

INSTANTIATE_TEST_SUITE_P(EachPlacement, VideoRewardTest, testing::ValuesIn(kPlacements), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
});

}  // namespace
}  // namespace zestora
