/*
 * Plays the game through its own buttons against a server in the same process, and reads the
 * outcome from the server's files. The helpers build on each other, from a new installation to the
 * menu, the sign-in and the upload. One server lasts for the whole test, so an account outlives
 * the installations that use it.
 */
#include "tests/foundation/online/OnlineTest.h"

#include "engine/core/Resources.h"
#include "engine/scene/Find.h"
#include "foundation/kit/Panel.h"
#include "foundation/online/LoginType.h"
#include "foundation/shell/SceneController.h"
#include "platform/backend/TokenBook.h"
#include "platform/http/HttpClient.h"
#include "playtest/staging/Staging.h"

namespace zestora {

OnlineTest::~OnlineTest() {
    Uninstall();
    // Releases the handlers that hang. The server is a member and is destroyed after this body,
    // when its handlers can return.
    testEnded.set_value();
}

void OnlineTest::Uninstall() {
    if (!game) return;
    // Checked before the driver goes, as its errors go with it.
    EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
    game.reset();
}

void OnlineTest::Install(std::chrono::hours clockShift) {
    Uninstall();
    DriverOptions options{.serverUrl = server.Url()};
    options.now += clockShift;
    game.emplace(options);
}

void OnlineTest::InstallAndPlay(const Change& change, std::chrono::hours clockShift) {
    Install(clockShift);
    Staging::WinUpTo(*game, 1, 2);
    Save().gold = 500;
    Save().ruby = 20;
    Save().hasClaimLoginReward = 1;
    // Runs after the staged values, so it can override them, and before the menu opens, so the
    // menu sees the result.
    if (change) change(Save());
    Staging::OpenMenu(*game);
}

void OnlineTest::Tap(std::initializer_list<const char*> names) {
    // A failed assertion leaves this helper but not the test that called it, which goes on.
    for (const char* name : names) ASSERT_TRUE(game->TapWhenReady(name)) << name;
}

void OnlineTest::OpenSettings() {
    game->Wait(1);
    for (Panel* popUp : FindAll<Panel>()) popUp->CloseAtOnce();
    Tap({"SideMenu"});
    game->Wait(0.5);
    Tap({"Settings"});
}

void OnlineTest::BeginSignIn() {
    OpenSettings();
    Tap({"SignIn", "Name"});
    game->Type(kName);
    Tap({"Continue"});
}

void OnlineTest::SignIn() {
    BeginSignIn();
    Tap({"OK"});
}

void OnlineTest::AwaitMenu() {
    // The old menu may still be showing, so the scene change has to begin before the wait for the
    // menu means anything.
    ASSERT_TRUE(game->WaitFor([] { return SceneController::Instance().IsChanging(); }));
    ASSERT_TRUE(game->Until(kMainMenuScene));
}

void OnlineTest::SaveAndUpload() {
    Data().SaveData(true);
    ASSERT_TRUE(game->WaitFor([] { return !HttpClient::Instance().IsBusy(); }));
}

void OnlineTest::FillCloud(const Change& change) {
    InstallAndPlay(change);
    SignIn();
    SaveAndUpload();
    ASSERT_NE(Node(), "");
}

std::filesystem::path OnlineTest::NodeFile() const {
    return serverFolder.Path() / "nodes" / (UserIdOfName(kName) + ".json");
}

std::string OnlineTest::Node() const { return Resources::ReadFile(NodeFile()).value_or(""); }

Backend::Handler OnlineTest::Hanging() {
    // Holds its own copy of the shared future, so several requests can wait on the one signal.
    return [released = end](const BackendCall&) {
        released.wait();
        return HttpResponse();
    };
}

Backend::Handler OnlineTest::Answering(int status, std::string body) {
    return [answer = HttpResponse{status, std::move(body)}](const BackendCall&) { return answer; };
}

bool OnlineTest::IsSignedIn() { return StoredLoginType() == LoginType::Facebook; }

}  // namespace zestora
