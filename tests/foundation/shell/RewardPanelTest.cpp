/*
 * Drives the reward panel in the running game: rewards are queued with ShowReward, then claimed by
 * tap, back key or video, and the balances and the save are read afterwards. Gold and rubies start
 * at zero, so a balance is exactly what the panel has paid. A fake store in the scene keeps the
 * video callbacks instead of running them, which lets a test place the end of a video before or
 * after a claim. Other tests kill the game or change scenes in between, because a reward must be
 * paid once whichever way the panel goes away.
 */
#include "engine/scene/Find.h"
#include "foundation/ports/MenuHud.h"
#include "foundation/ports/StorePorts.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "tests/foundation/shell/ShellTest.h"

namespace zestora {
namespace {

using testing::ElementsAre;

struct FakeStore : Component, RewardedVideos, UnlockRestaurantOffer {
    bool IsRewardVideoAdsReady() override { return ready; }
    // Runs neither callback; a test calls earn and close itself. A second video replaces the pair
    // kept from the first.
    void ShowVideoReward(Callback onEarned, Callback onClosed) override {
        ++videos;
        earn = std::move(onEarned);
        close = std::move(onClosed);
    }
    void OnWatchAdsCompleted(const std::string& adsName) override { watched.push_back(adsName); }
    void InitUnlockResPack() override { ++packs; }

    bool ready = true;
    int videos = 0;
    int packs = 0;
    Callback earn;
    Callback close;
    std::vector<std::string> watched;
};

struct FakeHud : Component, MenuHud {
    void IncreaseCoin(Vec3, int gold) override {
        // Gold is read at the moment of the call, so the note also records order: "250 coins from
        // 0" means the HUD was told before the balance changed.
        Note(fmt::format("{} coins from {}", gold, DataController::Instance().Gold()));
    }
    void IncreaseGem(Vec3, int rubies) override { Note(fmt::format("{} rubies", rubies)); }
    void StopEnergyTimers() override { Note("stop"); }
    void PlayUnlimitedEnergyEffect() override { Note("energy"); }
    Vec3 ShopIconPosition() const override { return {-8, 0, 0}; }
    Vec3 AvatarPosition() const override { return {-8, 4, 0}; }
    void Note(std::string call) { calls.push_back(std::move(call)); }

    std::vector<std::string> calls;
};

class RewardPanel : public ShellTest {
protected:
    RewardPanel() {
        // RewardedVideos is no Component itself, so a cross-cast is needed to reach SetEnabled.
        // Being a reference cast, it throws if the real store is not a Component. The real store
        // is put out of action before the fake takes over.
        if (auto* realStore = Find<RewardedVideos>()) dynamic_cast<Component&>(*realStore).SetEnabled(false);
        store = &Scenes::ActiveRoot().Add<FakeStore>();
        Data().SetGold(0);
        Data().SetRuby(0);
    }

    // Uses the row without a null check, so the panel must be on show when this is called.
    static std::size_t CardsIn(const char* row) { return Scenes::ActiveRoot().FindChild(row)->Children().size(); }

    // Belongs to the scene it was added to. The tests use it only before that scene is killed or
    // replaced.
    FakeStore* store;
    const RewardOptions doubled{.canDouble = true, .adsName = "x2Daily"};
};

TEST_F(RewardPanel, PaysOnceFliesToTheHudAndSaves) {
    const auto& hud = Scenes::ActiveRoot().Add<FakeHud>();
    Reward reward{.gold = 250, .rubies = 10, .energyMinutes = 15};
    for (const ItemType item : Data().GetAllItemIds()) reward.Add({item, 2});
    const int puddings = Data().GetItemQuantity(ItemType::Pudding);
    int callbacks = 0;
    ShowReward(reward, {.onClose = [&] { ++callbacks; }, .isShowUnlockResPack = true});

    ASSERT_TRUE(game.TapWhenReady("Claim"));
    // Calls the handler directly for a second claim, since a tap might not reach a closing panel.
    // A second payment would show as extra HUD notes and a second callback.
    RewardPanelController::InScene().OnClickClaim();
    EXPECT_THAT(hud.calls, ElementsAre("250 coins from 0", "10 rubies", "stop", "energy"));
    EXPECT_EQ(std::ranges::count(Scenes::ActiveRoot().Children(), "FlyIn", &Node::name), 5);
    EXPECT_EQ(callbacks, 1);
    // The unlock offer must not open together with the claim: there is none yet here, and one
    // after 0.7 seconds, when the flying icons are gone too.
    EXPECT_EQ(store->packs, 0);
    game.Wait(0.7);
    EXPECT_EQ(store->packs, 1);
    EXPECT_EQ(Scenes::ActiveRoot().FindChild("FlyIn"), nullptr);

    // Nothing here saves explicitly, so the values read after the relaunch prove that the claim
    // wrote them.
    game.Kill();
    game.Launch();
    EnterStage();
    EXPECT_EQ(Data().Gold(), 250);
    EXPECT_EQ(Data().Ruby(), 10);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), puddings + 2);
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
}

TEST_F(RewardPanel, RewardsWaitTheirTurnAndBackClaimsThem) {
    ShowReward({.gold = 1, .rubies = 1, .energyMinutes = 1});
    // Equal entries are not merged: one gold card, five puddings and one avatar frame make seven
    // cards, three in the top row and four in the bottom one.
    ShowReward({.gold = 20, .items = std::vector<RewardEntry>(5, {ItemType::Pudding, 1}), .avatarFrame = true});
    EXPECT_EQ(CardsIn("TopRewards"), 3);
    game.Back();
    // Still 1, not 21: the back key claims only the reward on show, and the second waits for its
    // own turn.
    EXPECT_EQ(Data().Gold(), 1);

    ASSERT_TRUE(game.Until("Claim"));
    EXPECT_EQ(CardsIn("TopRewards"), 3);
    EXPECT_EQ(CardsIn("BottomRewards"), 4);
    game.Back();
    EXPECT_EQ(Data().Gold(), 21);
    EXPECT_EQ(Ui().StackLenght(), 0);
    // The panel took both back presses; neither fell through to the stage's own back key.
    EXPECT_EQ(fallbacks, 0);
}

TEST_F(RewardPanel, OnlyAVideoWatchedToItsEndDoubles) {
    ShowReward({.gold = 100, .rubies = 3}, doubled);
    ASSERT_TRUE(game.TapWhenReady("Double"));
    // The result is ignored on purpose: whether or not this tap lands, no second video may start.
    game.Tap("Double");
    EXPECT_EQ(store->videos, 1);
    // Closed without being earned, so nothing is paid and the button has to become usable again.
    store->close();
    game.Wait(0.5);
    EXPECT_EQ(Data().Gold(), 0);

    ASSERT_TRUE(game.Tap("Double"));
    store->earn();
    store->close();
    game.Wait(0.5);
    // Twice 100 gold and twice 3 rubies. The watched list has one entry, so the video that was
    // broken off was not reported.
    EXPECT_EQ(Data().Gold(), 200);
    EXPECT_EQ(Data().Ruby(), 6);
    EXPECT_THAT(store->watched, ElementsAre("x2Daily"));

    // The options still allow doubling, but without a video ready the panel offers Claim alone.
    store->ready = false;
    ShowReward({.gold = 100}, doubled);
    ASSERT_TRUE(game.Until("Claim"));
    EXPECT_FALSE(game.CanTap("Double"));
}

TEST_F(RewardPanel, ALateVideoPaysNeitherItsClaimedRewardNorTheNext) {
    ShowReward({.gold = 100}, doubled);
    ShowReward({.gold = 5000});
    ASSERT_TRUE(game.TapWhenReady("Double"));
    ASSERT_TRUE(game.Tap("Claim"));
    game.Wait(0.5);
    // The first reward is already claimed and the second is on show. Gold must stay at 100: 200
    // would mean a late doubling, and 5100 a payment of the next reward.
    store->earn();
    game.Wait(0.5);
    EXPECT_EQ(Data().Gold(), 100);
    EXPECT_TRUE(game.CanTap("Claim"));
}

TEST_F(RewardPanel, AClaimInTheMomentAfterTheVideoPaysOnceAndLeavesNothingWaiting) {
    ShowReward({.gold = 100}, doubled);
    ASSERT_TRUE(game.TapWhenReady("Double"));
    store->earn();
    // Earning puts a second entry on the saved list. The claim that follows pays 100 rather than
    // 200 and has to clear both entries.
    EXPECT_EQ(Data().GetGameData().unclaimedRewards.size(), 2);
    ASSERT_TRUE(game.Tap("Claim"));
    game.Wait(0.5);
    EXPECT_EQ(Data().Gold(), 100);
    EXPECT_TRUE(Data().GetGameData().unclaimedRewards.empty());
}

TEST_F(RewardPanel, WhatIsStillOnShowWhenTheGameOrTheSceneEndsIsPaidOnce) {
    ShowReward({.gold = 1});
    ShowReward({.gold = 20, .rubies = 3});
    ShowReward({.gold = 300});
    game.Back();
    // Back has paid 1, and the two rewards left over bring it to 1 + 20 + 300 = 321. The second
    // run starts from a save that is already settled; paying the leftovers again would give 641.
    for (int run = 0; run < 2; ++run) {
        game.Kill();
        game.Launch();
        EnterStage();
        SceneController::Instance().LoadScene("Stage", false);
        game.Wait(1);
        EXPECT_EQ(Data().Gold(), 321);
        EXPECT_EQ(Data().Ruby(), 3);
    }

    ShowReward({.gold = 50000});
    // A hidden reward is dropped, while one still on show at the scene change is paid: 321 + 4000
    // = 4321, without the 50000.
    RewardPanelController::InScene().HidePopup();
    ShowReward({.gold = 4000});
    SceneController::Instance().LoadScene("Stage", false);
    game.Wait(1);
    EXPECT_EQ(Data().Gold(), 4321);
}

}  // namespace
}  // namespace zestora
