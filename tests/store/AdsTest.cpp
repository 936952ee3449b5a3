// Placements, the interstitial gate and the paid-ads provider.
#include "engine/audio/Audio.h"
#include "playtest/staging/StagedLevel.h"
#include "tests/store/StoreFixture.h"

namespace zestora {
namespace {

using AdsTest = StoreFixture;
using enum InterstitialTrigger;

TEST(Placement, IsRationedByQuotaAndCooldown) {
    constexpr double kLastView = 1e6;
    const struct {
        int quota, count;
        double since;
        bool allowed;
    } cases[] = {
        {3, 1, 300, false},  {3, 1, 301, true},    {3, 3, 301, false},   {3, 3, 64800, false},
        {3, 3, 64801, true}, {0, 0, 99999, false}, {3, 1, -5000, false},
    };
    for (const auto& c : cases) {
        AdsData record{"shop", c.count, kLastView};
        EXPECT_EQ(record.CanShowAds({"shop", c.quota, 300}, kLastView + c.since), c.allowed)
            << c.count << " of " << c.quota << " after " << c.since;
    }
}

TEST(Placement, RecordsAreRebuiltOnlyWhenThereAreMoreSettings) {
    AdsDataCollection stored{{{"old", 1, 10}, {"kept", 2, 20}}};
    std::vector<AdsSetting> settings{{"new"}, {"kept"}};
    stored.UpdateAdsCollection(settings);
    // Two records meet two settings, so nothing is rebuilt even though a name differs, and "new"
    // has no record yet.
    EXPECT_FALSE(stored.GetAdsDataByName("new"));

    settings.push_back({"third"});
    stored.UpdateAdsCollection(settings);
    // A third setting sets off the rebuild: "kept" holds on to its 2 views and their time, "old"
    // is dropped, and the other two start from nothing.
    EXPECT_EQ(ToJson(stored), ToJson(AdsDataCollection{{{"new"}, {"kept", 2, 20}, {"third"}}}));
}

// A count of 2 lets two triggers pass and shows at the third, then starts again: "--Y--Y". Zero
// shows each time and -1 not at all. In the losses row, wins have their own count of 9, which does
// not hold back a loss. For the starting point, a level of 5 or a later restaurant is enough.
TEST(InterstitialPacing, LetsTheConfiguredNumberOfTriggersPass) {
    const struct {
        const char* what;
        AdsFullCondition condition;
        int chapter, level;
        InterstitialTrigger trigger;
        std::string answers;
    } cases[] = {
        {"wins", {.WinCount = 2}, 1, 1, Win, "--Y--Y"},
        {"losses", {.FailCount = 1, .WinCount = 9}, 1, 1, Fail, "-Y-Y"},
        {"every pause", {.PauseCount = 0}, 1, 1, Pause, "YY"},
        {"no pause", {.PauseCount = -1}, 1, 1, Pause, "----"},
        {"early level", {.Chap = 2, .Level = 5}, 2, 4, Win, "--"},
        {"later level of an earlier restaurant", {.Chap = 2, .Level = 5}, 1, 5, Win, "Y"},
        {"later restaurant", {.Chap = 2, .Level = 5}, 3, 1, Win, "Y"},
        {"too soon", {.TimeCheck = 1000}, 1, 1, Win, "--"},
    };
    for (const auto& c : cases) {
        InterstitialPacing pacing;
        pacing.condition = c.condition;
        std::string answers;
        // The expected answers set the number of calls, all made on one pacing object, because the
        // counts build up inside it.
        while (answers.size() < c.answers.size())
            answers += pacing.OnTrigger(c.chapter, c.level, c.trigger, 0) ? 'Y' : '-';
        EXPECT_EQ(answers, c.answers) << c.what;
    }
}

TEST_F(AdsTest, ViewsSurviveAKillAndAreForgottenAfterEighteenHours) {
    OpenMenu();
    Ads().OnWatchAdsCompleted(Placement::kDoubleDaily);
    Ads().OnWatchAdsCompleted("unknown");
    // The view of the unknown placement is ignored, so it uses up no quota and is still allowed
    // after the restart.
    EXPECT_EQ(CountEvents("ads_viewed source=x2daily"), 1);
    game.Kill();
    game.Launch();
    OpenMenu();
    EXPECT_FALSE(Ads().CanShowAds(Placement::kDoubleDaily));
    EXPECT_TRUE(Ads().CanShowAds("unknown"));

    game.Skip(18 * kSecondsPerHour);
    // The remaining quota still reads 0 after the eighteen hours although the video is allowed
    // again, so this number alone does not tell whether a video may be shown.
    EXPECT_EQ(Ads().GetRemainQuota(Placement::kDoubleDaily), 0);
    EXPECT_TRUE(Ads().CanShowAds(Placement::kDoubleDaily));
}

TEST_F(AdsTest, GateIsShutOfflineForPayersAndAfterTheNoAdsVideo) {
    OpenMenu();
    // Pacing may hold back several wins before an interstitial is due, so one refusal proves
    // nothing. Ten in a row are taken to mean that the gate is shut.
    const auto everOpens = [] {
        for (int win = 0; win < 10; ++win) {
            if (Ads().CanShowIntersAds(2, 1, Win)) return true;
        }
        return false;
    };
    EXPECT_TRUE(everOpens());
    game.SetOffline(true);
    EXPECT_FALSE(everOpens());
    game.SetOffline(false);
    SetSpent(5.99f);
    EXPECT_FALSE(everOpens());
    // Just under the amount that counts as a payer. The removed ads alone shut the gate here,
    // which the later opening at the same 5.98 confirms.
    SetSpent(5.98f);
    Data().SetRemoveAds(true);
    EXPECT_FALSE(everOpens());
    Data().SetRemoveAds(false);
    EXPECT_TRUE(everOpens());
    Ads().OnWatchAdsCompleted(Placement::kNoInterstitial);
    EXPECT_FALSE(everOpens());
}

TEST_F(AdsTest, InterstitialCallsBackOnceHoweverItGoes) {
    game.Until(kLoginScene);
    int calls = 0;
    const auto count = [&calls] { ++calls; };

    Mediation().failsToShow = true;
    Ads().ShowInterstitial(count);
    game.Wait(0.2);
    // A failed show must still call back, or whatever waits behind the ad would not go on.
    EXPECT_EQ(calls, 1);

    Mediation().failsToShow = false;
    // Game time stands still while the ad runs, so its end and the callback cannot depend on it.
    Time::SetScale(0);
    Ads().ShowInterstitial(count);
    EXPECT_EQ(calls, 1);
    WatchToTheEnd();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(CountEvents("af_ad_adsfull"), 1);

    // Nothing is loaded again until a minute of game time has passed.
    Ads().ShowInterstitial(count);
    // No ad is loaded at this point, so the callback comes at once and not after a screen.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Ads().InterstitialDisplayedCount(), 2);
    // The minute is counted in game time, so it could not pass while the scale is 0.
    Time::SetScale(1);
    game.Wait(61);
    EXPECT_TRUE(Mediation().IsInterstitialReady());
}

TEST_F(AdsTest, TheThirdLossShowsAnInterstitialOnTheWayToTheMenu) {
    WinLevelsUpTo(game, 11);
    PlayerClassifyController::Instance().LoadData();
    // The losses are counted across separately opened levels: two pass quietly and the third is
    // due. Each level is lost by letting its 3 seconds run out and closing the offer that follows.
    for (const bool isDue : {false, false, true}) {
        StagedLevel{.id = 12, .limitKind = LimitKind::Seconds, .limit = 3}.Open(game);
        ASSERT_TRUE(game.Until("UseItem", 30));
        Tap("Close");
        Tap("Upgrade");
        EXPECT_EQ(game.Shows("Demonstration ad"), isDue);
        ASSERT_TRUE(game.Until(kMainMenuScene));
    }
}

TEST_F(AdsTest, VideoPaysOnlyWhenWatchedToTheEndAndSilencesTheMusic) {
    OpenMenu();
    std::string calls;
    const auto watch = [&] {
        Ads().WatchVideo(
            Ads(), Placement::kEnergy, [&] { calls += "earned "; }, [&] { calls += "closed "; });
    };
    const int quota = Ads().GetRemainQuota(Placement::kEnergy);

    Mediation().failsToShow = true;
    watch();
    Mediation().failsToShow = false;
    // A video that could not be shown counts as neither earned nor closed.
    EXPECT_EQ(calls, "");

    watch();
    EXPECT_EQ(Audio::PlayingMusic(), "");
    Tap("CloseAd");
    // Closing early reports the close without the reward, and the music comes back.
    EXPECT_EQ(calls, "closed ");
    EXPECT_NE(Audio::PlayingMusic(), "");

    watch();
    // A second request while a video is open is ignored: there is one screen, and one pair of
    // callbacks follows.
    watch();
    EXPECT_EQ(FindAll<AdScreen>().size(), 1u);
    WatchToTheEnd();
    game.Wait(1);
    // The reward is reported before the close, so a caller can rely on having it when the screen
    // goes.
    EXPECT_EQ(calls, "closed earned closed ");
    // Of the failed, the closed and the finished video, just the last uses up quota.
    EXPECT_EQ(Ads().GetRemainQuota(Placement::kEnergy), quota - 1);
    EXPECT_EQ(CountEvents("af_ad_reward af_ad_status=iron_success"), 1);
}

}  // namespace
}  // namespace zestora
