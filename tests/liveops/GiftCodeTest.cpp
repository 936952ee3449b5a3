/*
 * Redeems gift codes through the settings and checks that a gift is paid once, even when its panel
 * is gone, and that failures are told in the player's language. Enter leaves the code typed but
 * not sent, so each test decides when Redeem is tapped and what the connection is like by then. A
 * parameterized fixture repeats the failure test with the game started in each language.
 */
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "foundation/shell/UIController.h"
#include "liveops/giftcodes/GiftCodePanelController.h"
#include "platform/backend/Protocol.h"
#include "platform/http/HttpClient.h"
#include "tests/liveops/RewardsFixture.h"

namespace zestora {
namespace {

struct GiftCodes : RewardsFixture {
    explicit GiftCodes(DriverOptions options = {}) : RewardsFixture(std::move(options)) {}

    void Enter(const std::string& code) {
        Tap({"SideMenu"});
        Tap({"Settings", "GiftCode", "Code"});
        game.Type(code);
    }
};

TEST_F(GiftCodes, ARefusedCodeCanBeCorrectedAndAGoodOnePaysOnce) {
    OpenMenu();
    const int rubies = Data().Ruby();
    Enter("WELCOM");
    Tap({"Redeem", "Retry"});
    // Retry keeps the text in the field, so one letter completes WELCOM to WELCOME.
    game.Type("E");
    Tap({"Redeem"});
    EXPECT_EQ(UIController::Instance().StackLenght(), 1);
    // The reward is left with the back key instead of Claim and has to be paid all the same.
    game.Back();
    game.Wait(1);
    EXPECT_EQ(Data().Ruby(), rubies + 10);
    EXPECT_EQ(UIController::Instance().StackLenght(), 0);

    RestartIntoMenu(60);
    Enter("WELCOME");
    // The code is spent, and a restart does not make it good again.
    Tap({"Redeem", "Retry", "Close"});
    EXPECT_TRUE(game.CanTap("GiftCode")) << "the settings are back";
    EXPECT_EQ(Data().Ruby(), rubies + 10);
}

TEST_F(GiftCodes, AGiftThatArrivesAfterThePanelHasGoneIsStillPaid) {
    for (const bool leavesMenu : {false, true}) {
        OpenMenu();
        const int rubies = Data().Ruby();
        // Each pass needs a code of its own, as the first one is spent after its gift. Their gifts
        // are 10 and 20 rubies.
        Enter(leavesMenu ? "NEWSLETTER" : "WELCOME");
        // Without a tap's frames, in which the answer would arrive.
        Part("Redeem")->Get<Button>()->Click();
        Find<GiftCodePanelController>()->CloseAtOnce();
        if (leavesMenu) {
            // With the scene loaded anew there is nothing left to show the reward, so it has to be
            // paid without a Claim. In the other pass the menu stays and offers it.
            SceneController::Instance().LoadScene(kMainMenuScene, false);
            game.Wait(1);
        } else {
            Tap({"Claim"});
        }
        EXPECT_EQ(Data().Ruby(), rubies + (leavesMenu ? 20 : 10));
    }
}

struct Failures {
    const char* language;
    const char* offline;
    const char* serverError;
};

// Found by googletest through the argument's type. Without it a failing case would print the bytes
// of the struct.
void PrintTo(const Failures& row, std::ostream* out) { *out << row.language; }

struct GiftCodeFailures : GiftCodes, testing::WithParamInterface<Failures> {
    // GetParam may be used this early because googletest sets the parameter before it constructs
    // the fixture. The language has to be known here, since it is one of the options the game is
    // started with.
    GiftCodeFailures() : GiftCodes({.language = GetParam().language}) {}
};

TEST_P(GiftCodeFailures, AreToldInThePlayersLanguage) {
    OpenMenu();
    game.SetOffline(true);
    Enter("WELCOME");
    Tap({"Redeem"});
    EXPECT_TRUE(game.Shows(GetParam().offline));

    game.SetOffline(false);
    HttpClient::Instance().StandIn().Route("POST", Protocol::kGiftCodePath,
                                           [](auto&) { return AnswerError(HttpStatus::kServerError); });
    // The code typed while offline is still in the field, so it only has to be sent again.
    Tap({"Retry", "Redeem"});
    EXPECT_TRUE(game.Shows(GetParam().serverError));
}

INSTANTIATE_TEST_SUITE_P(Languages, GiftCodeFailures,
                         testing::Values(Failures{"English", "No internet connection", "HTTP error 500"},
                                         Failures{"French", "Pas de connexion Internet", "Erreur HTTP 500"},
                                         Failures{"Japanese", "インターネットに接続されていません", "HTTPエラー 500"},
                                         Failures{"Russian", "Нет подключения к интернету", "Ошибка HTTP 500"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace zestora
