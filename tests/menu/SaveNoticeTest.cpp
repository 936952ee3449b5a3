// While saves fail, a notice says why over whatever is shown but a video, covers no control and no customer's order,
// and goes with the first save that succeeds.
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/scene/Find.h"
#include "menu/upgrades/UpgradeItem.h"
#include "platform/ads/DemoAdMediation.h"
#include "platform/storage/SaveContainer.h"
#include "playtest/NoticeCheck.h"
#include "playtest/bot/Bot.h"
#include "playtest/staging/OpenKitchen.h"
#include "playtest/staging/StagedLevel.h"
#include "stations/kitchen/KitchenFile.h"
#include "store/ads/AdScreen.h"
#include "store/ads/AdsController.h"
#include "store/shop/NeedRubyPanel.h"
#include "store/videos/FreeCoinPanelController.h"
#include "tests/menu/DetailFixture.h"

namespace zestora {
namespace {

namespace fs = std::filesystem;

constexpr char kDiskFull[] = "Your progress cannot be saved: the disk is full.";
constexpr char kCannotSave[] = "Your progress cannot be saved: the data folder cannot be written.";
constexpr UpgradeItem kToaster{UpgradeKind::Machine, kBreadMachineId};

// Lets the notice pop in.
void FailSaves(Driver& game, SaveFailure failure) {
    Staging::FailSaves(game, failure);
    game.Wait(1);
}

// The disk takes saves again, and the next one succeeds.
void SaveAgain(Driver& game) {
    fs::remove(game.DataDir() / "data.dat.tmp");
    EXPECT_TRUE(Data().SaveData(false));
    game.Wait(0.5);
}

class SaveNoticeTest : public DetailFixture {};

// On the street, over a kitchen, and over panels in both, whether the back key knows them or not.
TEST_F(SaveNoticeTest, SaysWhySavesFailCoversNoControlAndGoesWithTheNextSave) {
    enum class Where { Street, FreeCoins, NeedRubies, Delivery, Kitchen, WinPanel };
    const struct {
        Where where;
        SaveFailure failure;
        const char* text;
    } cases[] = {
        {Where::Street, SaveFailure::DiskFull, kDiskFull},
        {Where::FreeCoins, SaveFailure::Unwritable, kCannotSave},
        {Where::NeedRubies, SaveFailure::Unwritable, kCannotSave},
        {Where::Delivery, SaveFailure::DiskFull, kDiskFull},
        {Where::Kitchen, SaveFailure::Unwritable, kCannotSave},
        {Where::WinPanel, SaveFailure::Unwritable, kCannotSave},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.where));
        OpenStreet();
        if (c.where == Where::FreeCoins) {
            ASSERT_TRUE(FreeCoinPanelController::Spawn(240));
        }
        if (c.where == Where::NeedRubies) NeedRubyPanel::Spawn(12);
        if (c.where == Where::Delivery) {
            Data().SetMachineStage(kToaster.id, 2, 0, false);
            kToaster.StartDelivery();
            OpenCafe(16, DetailTab::Machines);
        }
        if (c.where == Where::Kitchen || c.where == Where::WinPanel) {
            Data().currentChapter = 1;
            StagedLevel().Open(game);
            game.Wait(3);
        }
        if (c.where == Where::WinPanel) {
            ASSERT_TRUE(Autoplay(game).isWon);
        }
        game.Wait(1);
        FailSaves(game, c.failure);
        EXPECT_THAT(SaveNoticeFaults(c.text), testing::IsEmpty());

        SaveAgain(game);
        EXPECT_FALSE(game.Shows(c.text));
    }
}

// A video that takes the screen hides the notice until it ends; the in-house campaign's picture does not.
TEST_F(SaveNoticeTest, GivesWayToAVideoAlone) {
    const struct { bool isOurOwn, isVideo; } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("our own {}, video {}", c.isOurOwn, c.isVideo));
        OpenStreet();
        game.Wait(5);
        FailSaves(game, SaveFailure::Unwritable);
        DemoAdMediation::Instance().hasFill = !c.isOurOwn;
        c.isVideo ? AdsController::Instance().TestShowVideoReward() : AdsController::Instance().ShowInterstitial();
        ASSERT_TRUE(game.WaitFor([] { return Find<AdScreen>() != nullptr; }));
        game.Wait(1);
        const bool hides = c.isVideo || !c.isOurOwn;
        EXPECT_EQ(game.Shows(kCannotSave), !hides);
        EXPECT_THAT(SaveNoticeFaults(kCannotSave), testing::IsEmpty());

        if (c.isOurOwn) game.TapWhenReady("CloseAd", 15);
        ASSERT_TRUE(game.WaitFor([] { return !Find<AdScreen>(); }, 40));
        game.Wait(1);
        EXPECT_THAT(SaveNoticeFaults(kCannotSave), testing::IsEmpty());
        SaveAgain(game);
    }
}

using SaveNoticeAtTheStart = GameTest;

// A save cut short before its data file was renamed, which a folder in the way keeps the start from finishing: the
// title screen says so before anything is loaded or saved, clear of the game's name, on screens from 4:3 to 21:9.
TEST_F(SaveNoticeAtTheStart, ShowsOnTheTitleScreenWhenASaveCutShortCannotBeFinished) {
    ASSERT_TRUE(game.Until("Play"));
    game.Kill();
    const fs::path& folder = game.DataDir();
    fs::create_directories(folder / "data.dat/in-the-way");
    std::ofstream(folder / "data.dat.tmp") << PackSaveContainer(R"({"gold":7})");
    std::ofstream(folder / "unfinished-save.txt") << "data.dat\n";
    game.Launch();
    ASSERT_TRUE(game.Until("Play"));
    game.Wait(1);
    for (const glm::ivec2& shape : {glm::ivec2{1440, 1080}, {1280, 720}, {2520, 1080}}) {
        Engine::Current().Resize(shape);
        game.Frames();
        EXPECT_THAT(SaveNoticeFaults(kCannotSave, {{"Logo", "the game's name"}}), testing::IsEmpty())
            << "at " << shape.x;
    }
    ExpectError("data.dat: Is a directory");
}

class SaveNoticeInKitchens : public GameTest {
protected:
    SaveNoticeInKitchens() : GameTest({.size = {1280, 720}}) {}

    void OpenBusyKitchen(const std::string& scene) {
        const auto kitchen = LoadKitchen(scene);
        ASSERT_TRUE(kitchen) << scene;
        PrepareKitchen(game, *kitchen, kMaxUpgradeLevel);
        OpenKitchen(game, scene);
        SeatCustomers();
        LayDishes();
        StartUnits(0);
        game.Wait(1);
    }
};

// In every kitchen, with every seat taken and every station busy, on screens from 4:3 to 21:9.
TEST_F(SaveNoticeInKitchens, LiesClearOfEveryControlAndOrder) {
    for (const std::string& scene : KitchenNames()) {
        OpenBusyKitchen(scene);
        FailSaves(game, SaveFailure::Unwritable);
        for (const glm::ivec2& shape : {glm::ivec2{1440, 1080}, {1280, 720}, {2520, 1080}}) {
            Engine::Current().Resize(shape);
            game.Frames();
            EXPECT_THAT(SaveNoticeFaults(kCannotSave), testing::IsEmpty()) << scene << " at " << shape.x;
        }
        SaveAgain(game);
    }
}

// Both reasons, in every language: the notice holds its text with no letter or word alone on a line.
TEST_F(SaveNoticeInKitchens, SaysWhyInEveryLanguage) {
    OpenBusyKitchen("Restaurant1");
    for (const std::string& language : Resources::ListFolders("texts")) {
        ASSERT_TRUE(Language::Set(language));
        for (const auto& [failure, key] : {std::pair{SaveFailure::DiskFull, "save_failed_disk_full"},
                                           {SaveFailure::Unwritable, "save_failed_unwritable"}}) {
            FailSaves(game, failure);
            EXPECT_THAT(SaveNoticeFaults(Language::Get(key)), testing::IsEmpty()) << language << " " << key;
            SaveAgain(game);
        }
    }
}

}  // namespace
}  // namespace zestora
