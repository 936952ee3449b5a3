/*
 * Taps through the settings panel and the rating, newsletter and quit prompts, then checks the
 * effects outside the panels: audio history, vibration count, opened URLs, preferences and the UI
 * stack. Panels come in two ways: spawned for one use, or kept in the scene and shown with OnShow,
 * which a test calls again when conditions have changed. Some tests restart the game, which shows
 * whether a choice was stored. Prompts is the same fixture under a second name.
 */
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/prompts/QuitPanelController.h"
#include "foundation/shell/prompts/RateUsController.h"
#include "foundation/shell/prompts/SubscribeController.h"
#include "foundation/shell/settings/SettingPanelController.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "tests/foundation/shell/ShellTest.h"

namespace zestora {
namespace {

using namespace testing;

class Settings : public ShellTest {
protected:
    // The extra assets supply the second language, which the language test switches to.
    Settings() : ShellTest({.extraAssets = {Fixture("second_language")}}) {}

    static const std::vector<std::string>& Urls() { return Device::Instance().OpenedUrls(); }
};

TEST_F(Settings, TheSwitchesActAtOnceAndLastOverARestart) {
    SpawnPanel<SettingPanelController>();
    EXPECT_EQ(Audio::PlayingMusic(), "music/menu");
    // All three start switched on, so one tap each turns them off.
    Tap({"Music", "Sound", "Vibration"});
    EXPECT_EQ(Audio::PlayingMusic(), "");

    game.Restart();
    EnterStage();
    AudioController& audio = AudioController::Instance();
    // Asks for music, sound and vibration directly after the restart, so silence here comes from
    // the stored switches and not from a lack of requests.
    audio.PlayMusic("music/zone1");
    audio.PlaySfx("sfx/coin");
    audio.Vibrate();
    EXPECT_EQ(Audio::PlayingMusic(), "");
    EXPECT_THAT(Audio::TakeHistory(), IsEmpty());
    EXPECT_EQ(Device::Instance().VibrationCount(), 0);

    SpawnPanel<SettingPanelController>();
    Tap({"Music", "Sound", "Vibration"});
    audio.Vibrate();
    // The track requested while music was off was remembered and starts now, in place of the menu
    // music.
    EXPECT_EQ(Audio::PlayingMusic(), "music/zone1");
    EXPECT_THAT(Audio::TakeHistory(), Contains("sfx/toggle"));
    // One vibration, from the call just above; tapping the switches added none.
    EXPECT_EQ(Device::Instance().VibrationCount(), 1);
}

TEST_F(Settings, TheLanguageChangesWhatIsShownAndIsKept) {
    SpawnPanel<SettingPanelController>();
    Tap({"Language", "French"});
    // Closes the list of languages only. The panel beneath has to show its new text without being
    // opened again.
    game.Back();
    EXPECT_TRUE(game.Shows("Réglages"));
    game.Restart();
    EXPECT_EQ(Language::Current(), "French");
}

TEST_F(Settings, OfflineTheAccountButtonsOpenANoticeAboveThePanel) {
    game.SetOffline(true);
    auto& settings = SpawnPanel<SettingPanelController>();
    for (const char* button : {"SignIn", "SaveProgress"}) {
        Tap({button});
        game.Wait(0.3);
        EXPECT_TRUE(game.Shows("No connection"));
        game.Back();
        // The back key closed the notice alone, leaving the settings panel on top for the next
        // button.
        EXPECT_EQ(Ui().GetCurrentUi(), &settings);
    }
    EXPECT_FALSE(Preferences::Instance().HasKey("account_status_changed"));
    // The history names the notice once although two buttons opened it.
    EXPECT_THAT(Ui().History(), ElementsAre(UIType::NoInternetPanel));
}

TEST_F(Settings, GiftCodesAndTestersToolsAreHiddenUntilDue) {
    auto& settings = KeepPanel<SettingPanelController>(Scenes::ActiveRoot());
    settings.OnShow();
    // Waits for a button that is there in any case, so that the two checks below find hidden
    // buttons and not a panel still opening.
    ASSERT_TRUE(game.Until("Language"));
    EXPECT_FALSE(game.CanTap("GiftCode"));
    EXPECT_FALSE(game.CanTap("CheatRuby"));

    Data().SetLevelState(1, 15, 1);
    // Showing the panel again makes it look at the new level state.
    settings.OnShow();
    EXPECT_TRUE(game.Until("GiftCode"));
}

TEST_F(Settings, ATesterCanPlayAnyLevelThatExists) {
    Scenes::Register("Restaurant1", [](Node&) {});
    // The group is hidden from players, so the test switches it on by hand.
    SpawnPanel<SettingPanelController>().GetNode().FindChild("TestGroup")->SetActive(true);
    Tap({"ChapterInput"});
    game.Type("1");
    // Text that is no number and a level that does not exist come first. The check at the top of
    // each pass judges the entry before it, so neither may have started a scene change; the last
    // entry is judged by the wait after the loop.
    for (const char* level : {"3x", "999", "3"}) {
        EXPECT_FALSE(SceneController::Instance().IsChanging()) << level;
        Tap({"LevelInput"});
        // Three backspaces clear the longest earlier entry.
        for (int letter = 0; letter < 3; ++letter) Input::PushBackspace();
        game.Type(level);
        Tap({"PlayAnyLevel"});
    }
    ASSERT_TRUE(game.Until("Restaurant1"));
    EXPECT_EQ(LevelDataController::Instance().currentLevel->id, 3);
}

using Prompts = Settings;

TEST_F(Prompts, FewStarsLeadToAMailDraftWithItsValuesEncoded) {
    // Space, ampersand, equals sign and a letter outside ASCII would each break the mail link if
    // left raw. Encoded they become %20, %26, %3D and, for the two UTF-8 bytes of the letter,
    // %C3%A9.
    Data().SaveUserID("a b&cc=é");
    RateUsController::Spawn(false);
    ASSERT_TRUE(game.Until("Later"));
    EXPECT_FALSE(game.CanTap("Continue"));
    // The last star tapped counts, so the rating is 2 and the path leads to the mail and not to
    // the store.
    Tap({"Star5", "Star2", "Continue", "SendEmail"});
    EXPECT_EQ(Preferences::Instance().GetInt("rating"), 2);
    EXPECT_THAT(Urls(), ElementsAre(MatchesRegex("mailto:[^?]+\\?subject=Zestora%20Feedback_id_a%20b%26cc%3D%C3%A9_"
                                                 "[^ &]+_0&body=Here%20is%20some%20thoughts")));
    EXPECT_EQ(Ui().StackLenght(), 0);
}

TEST_F(Prompts, FiveStarsOpenTheStoreAndEndTheAsking) {
    RateUsController::Spawn(false);
    Tap({"Star5", "Continue"});
    EXPECT_THAT(Urls(), ElementsAre("market://details?id=com.pellix.zestora"));
    // Once five stars are given, this call opens nothing. Asking through the settings panel below
    // still works.
    RateUsController::Spawn(false);
    EXPECT_EQ(Ui().StackLenght(), 0);
    KeepPanel<SettingPanelController>(Scenes::ActiveRoot()).RateUs();
    // The panel opens after a delay: not yet at 1.4 seconds, but there at 1.6.
    game.Wait(1.4);
    EXPECT_EQ(Ui().StackLenght(), 0);
    game.Wait(0.2);
    EXPECT_EQ(Ui().StackLenght(), 1);
}

TEST_F(Prompts, TheNewsletterIsOfferedFromLevelSevenAndNeedsConsent) {
    const auto isOffered = [this] {
        Node& holder = Scenes::ActiveRoot().Make<SubscribeController>("Newsletter").GetNode();
        // The controller needs a frame to decide; when no offer is due, it switches its own node
        // off.
        game.Frames();
        return holder.IsActive();
    };
    EXPECT_FALSE(isOffered());
    Data().SetLevelState(1, 7, 1);
    Data().SetSubcribed(true);
    EXPECT_FALSE(isOffered());
    Data().SetSubcribed(false);
    ASSERT_TRUE(isOffered());

    Tap({"Subscribe"});
    // Called before consent is given. It must open nothing, or the list of URLs would have an
    // extra entry at its front.
    Find<SubscribePanelController>()->OnClickSendGift();
    Tap({"PrivacyPolicy", "Consent", "SendGift"});
    EXPECT_THAT(Urls(), ElementsAre(EndsWith("/privacy-policy"), EndsWith("/subscribe/p52zestora.html")));
}

TEST_F(Prompts, StayingReleasesAPausedGameAndQuittingEndsIt) {
    auto& quit = KeepPanel<QuitPanelController>(Scenes::ActiveRoot());
    // Pauses the game, so that the scale of 1 after Stay is the panel's doing.
    Time::SetScale(0);
    quit.OnShow();
    Tap({"Stay"});
    game.Wait(0.3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Engine::Current().QuitRequested());

    quit.OnShow();
    Tap({"Quit"});
    EXPECT_TRUE(Engine::Current().QuitRequested());
}

}  // namespace
}  // namespace zestora
