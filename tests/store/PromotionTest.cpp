// The cross-promotion client against the development server, over real HTTP.
#include <atomic>
#include <filesystem>
#include <set>

#include "devserver/DevServer.h"
#include "engine/core/Resources.h"
#include "engine/video/VideoPlayer.h"
#include "platform/Device.h"
#include "store/promotion/HalvoAdsController.h"
#include "tests/store/StoreFixture.h"

namespace zestora {
namespace {

// Runs the cross-promotion client against a real development server that keeps its files in a
// temporary folder. A test replaces the campaign list or the media route, lets the game fetch, and
// then looks at the cache folder, the ad screens, the opened addresses or the server's report
// file. The demo mediation is kept without fill, so the ads shown have to come from the campaigns.
// Restarting the game keeps its cache, which the offline and download tests depend on.
struct WithServer {
    TempDir serverFolder;
    DevServer server{serverFolder.Path()};

    DriverOptions Options() const {
        DriverOptions options;
        options.serverUrl = server.Url();
        return options;
    }
};

// WithServer comes first among the bases because bases are built in that order: Options() needs
// the running server's address before StoreFixture is constructed. The server is also destroyed
// after the game.
class PromotionTest : protected WithServer, public StoreFixture {
protected:
    PromotionTest() : StoreFixture(Options()) { Mediation().hasFill = false; }

    void Serve(const AdsCampaignCollection& list) { ServeText(ToJson(list)); }

    void ServeText(std::string text) {
        // The text is captured by value, as the route answers long after this call has returned.
        server.Routes().Route("GET", "/api/camp/get", [text](const BackendCall&) { return AnswerJson(text); });
    }

    // Counts the downloads, and answers each with bytes that are neither picture nor video.
    void ServeJunk() {
        server.Routes().Route("GET", "/media/*", [this](const BackendCall& call) {
            ++downloads;
            return call.rest == "missing" ? AnswerError(HttpStatus::kNotFound) : AnswerJson("junk");
        });
    }

    AdsElement Creative(std::string type, std::string name, const std::string& file = "any") const {
        return {std::move(type), server.Url() + "/media/" + file, std::move(name), "", ""};
    }

    // The time tells one version of the campaign from the next: raising it makes the client
    // download again.
    static AdsCampaignCollection Campaign(std::vector<AdsElement> creatives, int time = 1, std::string target = "") {
        return {0, {{{"test", "", std::move(target), std::move(creatives), time}}}};
    }

    void LetItFetch() { game.Wait(10); }

    void Restart() {
        game.Restart();
        // Set again after each restart, as in the constructor, before the client gets its time to
        // fetch.
        Mediation().hasFill = false;
        LetItFetch();
    }

    std::string Reports() {
        game.Wait(2);
        return Resources::ReadFile(serverFolder.Path() / "campaign_reports.json").value_or("");
    }

    std::atomic<int> downloads = 0;
};

TEST_F(PromotionTest, ACachedVideoPlaysOfflineOnceARunAndPaysAfterItsCountdown) {
    EXPECT_FALSE(Ads().IsRewardVideoAdsReady());
    LetItFetch();
    game.SetOffline(true);
    Restart();

    std::string calls;
    Ads().ShowVideoReward([&] { calls += "earned"; }, [&] { calls += "closed"; });
    game.Wait(9);
    // Nine seconds of waiting must have moved the video itself past 8, so the cached file is
    // really playing.
    EXPECT_GT(Find<VideoPlayer>()->Position(), 8);
    game.Back();
    // Back neither closes the ad nor pays. CloseAd then pays, and the closed callback is not
    // called as well.
    EXPECT_EQ(calls, "");
    Tap("CloseAd");
    EXPECT_EQ(calls, "earned");
    EXPECT_FALSE(Ads().IsRewardVideoAdsReady());
    game.SetOffline(false);
    EXPECT_TRUE(Ads().IsRewardVideoAdsReady());
}

TEST_F(PromotionTest, TheIconReportsItsDisplayAndOneReturnForEachTap) {
    OpenMenu(6);
    EXPECT_FALSE(game.Until("PromotionIcon", 12));
    OpenMenu(7);
    ASSERT_TRUE(game.TapWhenReady("PromotionIcon", 12));
    EXPECT_EQ(Device::Instance().OpenedUrls(), std::vector<std::string>{"https://www.zestora.example/melon-hop"});
    // One tap is followed by two absences, but only the first return is reported, so the second
    // count stays at 1.
    for (int absence = 0; absence < 2; ++absence) {
        game.Pause();
        game.Resume();
    }
    EXPECT_EQ(Reports(), R"({"melon-hop act 1 type 1":1,"melon-hop act 2 type 1":1})");
}

TEST_F(PromotionTest, APictureLeavesTheTimeScaleAsItFoundIt) {
    LetItFetch();
    // The ad stops time while it is up. Starting from 0 as well shows that it puts back the old
    // scale and does not simply set 1, which would set a stopped level running.
    for (const float scale : {1.f, 0.f}) {
        int calls = 0;
        Time::SetScale(scale);
        Ads().ShowInterstitial([&] { ++calls; });
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(game.Until("CloseAd", 2.5));
        Tap("CloseAd");
        EXPECT_EQ(Time::Scale(), scale);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(PromotionTest, ACampaignIsDownloadedAgainOnlyWhenItHasChangedOrIsIncomplete) {
    ServeJunk();
    const std::vector<AdsElement> whole{Creative("5", "a.jpg")};
    const std::vector<AdsElement> incomplete{Creative("5", "a.jpg"), Creative("7", "b.mp4", "missing")};
    // The runs share one cache, so their order matters. The first downloads one file and the same
    // list then needs none. Answers without a usable list leave the cache in place. Time 2 fetches
    // the file again, and time 3 asks for two, one of which is missing, so the next run asks for
    // both again.
    const std::pair<std::string, int> runs[] = {{ToJson(Campaign(whole)), 1},
                                                {ToJson(Campaign(whole)), 0},
                                                {R"({"code":0})", 0},
                                                {"<html>", 0},
                                                {ToJson(Campaign(whole, 2)), 1},
                                                {ToJson(Campaign(incomplete, 3)), 2},
                                                {ToJson(Campaign(incomplete, 3)), 2}};
    for (const auto& [answer, expected] : runs) {
        ServeText(answer);
        downloads = 0;
        Restart();
        EXPECT_EQ(downloads, expected) << answer;
        EXPECT_TRUE(HalvoAdsController::Instance().IsInterstitialAdsReady()) << answer;
        // The only video in these lists is the missing one, so no reward video is ever ready.
        EXPECT_FALSE(Ads().IsRewardVideoAdsReady()) << answer;
    }
}

TEST_F(PromotionTest, HostileNamesAddressesAndMediaDoNoHarm) {
    ServeJunk();
    const std::string outside = (game.DataDir() / "absolute").string();
    Serve(Campaign({Creative("5", "data.dat"),
                    Creative("7", "broken.mp4"),
                    Creative("5", "../data.dat"),
                    Creative("5", outside),
                    Creative("5", ".."),
                    Creative("5", ""),
                    {"5", "file:///etc/passwd", "passwd", "", ""},
                    {"5", "/api/config", "config", "", ""}},
                   1, "mailto:someone@example.com"));
    Staging::LoadSave(game);
    // A known balance is saved first, because one creative has the same name as the save file.
    // Reading 77 after the kill shows that the save was not overwritten.
    Data().SetRuby(77);
    Data().SaveData(false);
    LetItFetch();

    std::set<std::string> cached;
    for (const auto& file : std::filesystem::directory_iterator(game.DataDir() / "ads_inhouse")) {
        cached.insert(file.path().filename());
    }
    // Only plain file names served over HTTP reach the cache. Names that are empty, climb out of
    // the folder or are absolute paths are dropped, and so are the file address and the one
    // without a host.
    EXPECT_EQ(cached, (std::set<std::string>{"broken.mp4", "data.dat"}));
    EXPECT_FALSE(std::filesystem::exists(outside));

    Ads().ShowInterstitial();
    Tap("Promotion");
    EXPECT_TRUE(Device::Instance().OpenedUrls().empty());
    Tap("CloseAd");
    ExpectError("data.dat");

    bool earned = false;
    Ads().ShowVideoReward([&] { earned = true; }, {});
    // The junk video cannot be played, yet the close button still comes and the reward is paid.
    EXPECT_TRUE(game.TapWhenReady("CloseAd", 12));
    EXPECT_TRUE(earned);
    ExpectError("broken.mp4");

    game.Kill();
    game.Launch();
    Staging::LoadSave(game);
    EXPECT_EQ(Data().Ruby(), 77);
}

}  // namespace
}  // namespace zestora
