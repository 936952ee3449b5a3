// Signing in and out on one installation, with a server that behaves and with one that does not.
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/UnpaidWin.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/online/account/AccountKeys.h"
#include "foundation/online/account/LogOutController.h"
#include "foundation/online/account/ProfilePicController.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "platform/Analytics.h"
#include "platform/Preferences.h"
#include "platform/account/CredentialStore.h"
#include "platform/backend/Protocol.h"
#include "platform/storage/Files.h"
#include "playtest/staging/Staging.h"
#include "tests/foundation/online/OnlineTest.h"

namespace zestora {
namespace {

using namespace testing;

struct Account : OnlineTest {
    static std::string Token() {
        std::string token;
        // The callback writes to a local that is returned on the next line, so this relies on Read
        // calling back before it returns.
        CredentialStore::Instance().Read(kAccessTokenKey, [&token](const std::string& secret) { token = secret; });
        return token;
    }

    // Starts again with that token in the credential store, and presses Play.
    void PlayAgain(const std::string& token) {
        game->Restart();
        // Written after the restart, over whatever the store held, and before Play, so that the
        // silent sign-in goes by this token.
        CredentialStore::Instance().Write(kAccessTokenKey, token);
        Tap({"Play"});
        AwaitMenu();
        game->Wait(1);
    }
};

TEST_F(Account, AFirstSignInKeepsTheSaveAndShowsThePictureUntilSigningOut) {
    InstallAndPlay();
    BeginSignIn();
    ASSERT_TRUE(game->Until("LogOut"));
    // The picture arrives some time after the sign-in, so the load is tried again until it
    // succeeds.
    EXPECT_TRUE(game->WaitFor([] { return Find<ProfilePicController>()->LoadProfilePicture(); }));
    Data().SetGold(501);
    // The second upload follows without a wait for the first. Whichever way the two overlap, the
    // cloud must end with 502.
    Data().SaveData(true);
    Data().SetGold(502);
    SaveAndUpload();
    EXPECT_EQ(Cloud().GameData->gold, 502);
    EXPECT_THAT(Node(), StartsWith(R"({"ClientID":")" + Save().userID + R"(","DateTime":)"));

    ASSERT_NE(Token(), "");
    // Both what the device stored and what the server stored are searched, as the token may not
    // lie readable in a file on either side.
    for (const auto& folder : {game->DataDir(), serverFolder.Path()}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file()) continue;
            EXPECT_THAT(*Resources::ReadFile(file.path()), Not(HasSubstr(Token()))) << file.path();
        }
    }

    Tap({"LogOut"});
    // Saved after signing out, this must stay on the device: the cloud keeps 502 and does not fall
    // to 1.
    Data().SetGold(1);
    SaveAndUpload();
    EXPECT_EQ(Cloud().GameData->gold, 502);
    EXPECT_EQ(Token(), "");
    EXPECT_FALSE(std::filesystem::exists(DataPath("profile_pic.png")));
    Staging::OpenMenu(*game);
    EXPECT_TRUE(game->Shows("Signed out"));
}

TEST_F(Account, TheNextRunSignsInSilentlyOnlyWithAGoodToken) {
    FillCloud();
    const std::string token = Token();
    PlayAgain(token);
    Data().SetGold(777);
    SaveAndUpload();
    EXPECT_EQ(Cloud().GameData->gold, 777);

    // A token with one character too many, and none at all.
    for (const std::string& bad : {token + "0", std::string()}) {
        // The first round ends signed out, so the installation is marked as signed in again.
        // Without this the second round would pass without trying its token.
        Preferences::Instance().SetInt("LOGIN_TYPE", 1);
        PlayAgain(bad);
        EXPECT_TRUE(game->WaitFor([] { return !IsSignedIn(); }));
    }
}

// Where there is no keyring, the token is gone once the game quits.
TEST_F(Account, ASignInThatWasNotKeptIsOwnedUpToOnceAtTheNextStart) {
    InstallAndPlay();
    SignIn();
    const std::string token = Token();
    // With the token still in the store the sign-in holds, and no notice is open.
    PlayAgain(token);
    EXPECT_TRUE(IsSignedIn());
    EXPECT_EQ(Find<LogOutController>(), nullptr);

    PlayAgain("");
    EXPECT_FALSE(IsSignedIn());
    EXPECT_TRUE(game->Shows("Signed out"));
    Tap({"OK"});
    // The start before has already shown the notice, so this one, just as signed out, must not
    // repeat it.
    PlayAgain("");
    EXPECT_EQ(Find<LogOutController>(), nullptr);
}

// A start that pays a win left unpaid shows no notice, so the word waits for the next plain start.
TEST_F(Account, ASignInThatWasNotKeptIsOwnedUpToAfterAWinPaidAtStart) {
    InstallAndPlay();
    SignIn();
    const int gold = Data().Gold();
    // The staging has won levels 1 and 2, so this is a win of the next level, worth 45 gold. It is
    // kept as unpaid and not paid here, which leaves the payment to the next start.
    LevelDataController::Instance().RecordWin(*LevelDataController::Instance().GetLevelData(1, 3), 45);
    UnpaidWin::Keep();

    // This start pays the 45 gold and signs the player out, but says nothing about the latter. The
    // start after it shows the notice.
    PlayAgain("");
    EXPECT_EQ(Data().Gold(), gold + 45);
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(Find<LogOutController>(), nullptr);
    PlayAgain("");
    EXPECT_TRUE(game->Shows("Signed out"));
}

TEST_F(Account, TheSheetFreezesTheGameAndBackingOutChangesNothing) {
    InstallAndPlay();
    OpenSettings();
    // Changed in memory without a save, so the value would be lost if backing out reloaded the
    // save from disk.
    Data().SetGold(501);
    Tap({"SaveProgress", "LogIn", "Name"});
    EXPECT_EQ(Time::Scale(), 0);
    // A name of nothing but spaces does not count as one, so the button stays disabled.
    game->Type("  ");
    EXPECT_FALSE(game->CanTap("Continue"));
    game->Back();
    AwaitMenu();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(Data().Gold(), 501) << "what had not been saved yet";
    EXPECT_EQ(UIController::Instance().StackLenght(), 0);
    // Its taps fail if the closed sheet has left anything behind that blocks the menu.
    OpenSettings();
}

TEST_F(Account, TheSignInRewardIsPaidOnce) {
    // The staging marks the reward as claimed. This change runs after that and opens it again.
    InstallAndPlay([](GameData& save) { save.hasClaimLoginReward = 0; });
    SignIn();
    Staging::OpenMenu(*game);
    Tap({"Claim"});
    // A second tap straight away, without waiting for the button to be ready, must not pay again.
    game->Tap("Claim");
    SaveAndUpload();
    // 20 rubies from the staging and 50 from the reward; a second payment would make it 120.
    EXPECT_EQ(Cloud().GameData->ruby, 70);
    EXPECT_EQ(Cloud().GameData->unlimitedEnergyTime, 30 * 60);
    EXPECT_THAT(ReadAnalyticsLog(), Contains(HasSubstr("value=50 item_name=reward")).Times(1));

    Staging::OpenMenu(*game);
    EXPECT_FALSE(game->Shows("Welcome, Chef!"));
}

// One way for the server to fail during a sign-in: the route that is replaced, and what it answers
// from then on.
struct Fault {
    const char* name;
    const char* method;
    std::string path;
    int status;  // none: the server hangs
    const char* body;
};

struct BadServer : OnlineTest, WithParamInterface<Fault> {
    void Break(const std::string& method, const std::string& path) {
        const Fault& fault = GetParam();
        // A status of 0 picks the handler that holds the request open; any other status is sent at
        // once with the body.
        server.Routes().Route(method, path, fault.status ? Answering(fault.status, fault.body) : Hanging());
    }
};

TEST_P(BadServer, NeverBlocksPlayAndLeavesThePlayerAGuest) {
    InstallAndPlay();
    // Put in after the game has reached the menu, so that start-up runs against a working server
    // and just the sign-in meets the fault.
    Break(GetParam().method, GetParam().path);
    BeginSignIn();
    // A server that hangs gives the game no answer to act on, so the player has to leave the
    // sheet. The other faults lead back to the menu by themselves.
    if (!GetParam().status) Tap({"Cancel"});
    AwaitMenu();
    OpenSettings();
    EXPECT_FALSE(IsSignedIn());
    EXPECT_FALSE(Preferences::Instance().HasKey(kAccountChangedKey));
    // The device keeps the staged 500 gold, and nothing has been uploaded for the account.
    EXPECT_EQ(Data().Gold(), 500);
    EXPECT_EQ(Node(), "");
}

// The star makes the route cover the node of whichever user signs in.
const std::string kAnyNode = std::string(Protocol::kNodePath) + '*';

INSTANTIATE_TEST_SUITE_P(SignIn, BadServer,
                         Values(Fault{"LogInErrs", "POST", Protocol::kSocialLoginPath, 500, ""},
                                Fault{"SignInSendsRubbish", "POST", Protocol::kSignInPath, 200, "\xff{{"},
                                Fault{"ReadErrs", "GET", kAnyNode, 503, "null"},
                                Fault{"ReadSendsNothing", "GET", kAnyNode, 200, ""},
                                Fault{"ReadHangs", "GET", kAnyNode, 0, ""}),
                         [](const auto& fault) { return fault.param.name; });

struct StartUp : OnlineTest {};

TEST_F(StartUp, TakesTheServersConfigurationOrElseGoesOnWithThePackagedOne) {
    // Starts a new installation, waits for the Play button, and then allows one more second for
    // the remote value to arrive. The packaged value must differ from "0", or the two could not be
    // told apart.
    const auto startsWithRemoteValues = [this] {
        Install();
        EXPECT_TRUE(game->Until("Play"));
        return game->WaitFor([] { return FirebaseServiceController::Instance().GetRateConfig() == "0"; }, 1);
    };
    WriteFileAtomically(serverFolder.Path() / "config" / "rate_config.json", "0");
    EXPECT_TRUE(startsWithRemoteValues());

    const std::string values = R"({"values": {"rate_config": "0"}})";
    // The first answer has a usable body under an error status, the second loses its opening brace
    // and is no longer JSON, and the third does not come. None may replace the packaged values.
    for (const auto& handler : {Answering(500, values), Answering(200, values.substr(1)), Hanging()}) {
        server.Routes().Route("GET", Protocol::kConfigPath, handler);
        EXPECT_FALSE(startsWithRemoteValues());
        EXPECT_FALSE(FirebaseServiceController::Instance().HasCompleteInitFirebase);
    }
    // The last installation, whose server still hangs, must be playable all the same.
    Staging::WinUpTo(*game, 1, 1);
    Data().SaveData(false);
    Tap({"Play"});
    AwaitMenu();
}

}  // namespace
}  // namespace zestora
