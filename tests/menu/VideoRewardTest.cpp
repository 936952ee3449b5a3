// What a rewarded video pays is on disk as soon as the video is earned: a game killed then, or right after the
// payout, keeps it.
#include <cctype>
#include <filesystem>
#include <functional>
#include <tuple>

#include "engine/scene/Find.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Reward.h"
#include "liveops/freegifts/FreeGiftDay.h"
#include "liveops/quests/QuestController.h"
#include "menu/upgrades/UpgradeItem.h"
#include "playtest/TempDir.h"
#include "store/ads/AdScreen.h"
#include "store/videos/FreeCoinPanelController.h"
#include "store/videos/FreeRubyPanelController.h"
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

// When the game is killed: once what the video pays has been shown, or the moment the video is earned.
enum class KillAt { Payout, Earning };

void PrintTo(KillAt killAt, std::ostream* out) { *out << (killAt == KillAt::Earning ? "at earning" : "after payout"); }

// What a kill leaves: the data folder as it stands.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const auto& entry : std::filesystem::directory_iterator(to)) std::filesystem::remove_all(entry);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

class VideoRewardTest : public DetailFixture, public testing::WithParamInterface<std::tuple<VideoPlacement, KillAt>> {
public:
    // Ends the moment the video is earned, when the ad screen goes.
    void Watch(const std::string& button) {
        Tap(button);
        ASSERT_TRUE(game.WaitFor([] { return Find<AdScreen>() != nullptr; })) << "no video for " << button;
        ASSERT_TRUE(game.WaitFor([] { return !Find<AdScreen>(); }, 40));
    }

    using DetailFixture::OpenCafe;
    using DetailFixture::OpenStreet;
    using GameTest::game;
    using GameTest::Tap;
};

// At the moment of earning the payout may still be on its way to the screen; what it will be is seen once it is
// there, and the game then goes back to the folder as it stood at the earning.
TEST_P(VideoRewardTest, KeepsItsRewardThroughAKill) {
    const auto& [placement, killAt] = GetParam();
    placement.reach(*this);
    const std::string before = placement.reward();
    Watch(placement.button);
    const TempDir atEarning;
    CopyFolder(game.DataDir(), atEarning.Path());
    game.Wait(0.6);
    const std::string paid = placement.reward();
    ASSERT_NE(paid, before) << "the video paid nothing";

    game.Kill();
    if (killAt == KillAt::Earning) CopyFolder(atEarning.Path(), game.DataDir());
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
    {"menu rubies", [](VideoRewardTest& test) { test.OpenStreet(); }, "FreeRubies",
     [] { return std::to_string(WithUnclaimed(Data().Ruby(), kRubyId)); }},
    {"ruby pop-up",
     [](VideoRewardTest& test) {
         test.OpenStreet();
         FreeRubyPanelController::Spawn();
     },
     "WatchFreeVideo", [] { return std::to_string(WithUnclaimed(Data().Ruby(), kRubyId)); }},
};

INSTANTIATE_TEST_SUITE_P(EachPlacement, VideoRewardTest,
                         testing::Combine(testing::ValuesIn(kPlacements),
                                          testing::Values(KillAt::Payout, KillAt::Earning)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name + (std::get<1>(info.param) == KillAt::Earning ? "AtEarning" : "");
                         });

}  // namespace
}  // namespace zestora
