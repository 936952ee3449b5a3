// A fixture with a development server on a real socket, and the game on one installation after another.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

#include "devserver/DevServer.h"
#include "foundation/online/account/DatabaseClient.h"
#include "playtest/Driver.h"
#include "tests/support/Managers.h"

namespace zestora {

class OnlineTest : public testing::Test {
protected:
    static constexpr const char* kName = "Marguerite";
    using Change = std::function<void(GameData&)>;

    ~OnlineTest() override;

    // Quits the running game, and starts one in a new data folder.
    void Install(std::chrono::hours clockShift = {});
    // The same, up to the main menu with two levels won, 500 gold and 20 rubies, and then that change.
    void InstallAndPlay(const Change& change = {}, std::chrono::hours clockShift = {});
    void Tap(std::initializer_list<const char*> names);
    // Past whatever the menu has opened by itself.
    void OpenSettings();
    // From the menu, by taps, up to the press on the sheet's button.
    void BeginSignIn();
    // The same, and through the notice that follows.
    void SignIn();
    void AwaitMenu();
    // Saves with upload, and waits until the server has answered.
    void SaveAndUpload();
    // Another installation signs in and uploads its save.
    void FillCloud(const Change& change = {});

    // The node's bytes on the server; empty when there is none.
    std::string Node() const;
    DatabaseClient Cloud() const { return FromJson<DatabaseClient>(Node()); }
    std::filesystem::path NodeFile() const;
    // A handler that does not answer while the test runs.
    Backend::Handler Hanging();
    static Backend::Handler Answering(int status, std::string body);

    static GameData& Save() { return Data().GetGameData(); }
    static bool IsSignedIn();

    TempDir serverFolder;
    DevServer server{serverFolder.Path()};
    std::optional<Driver> game;

private:
    void Uninstall();

    std::promise<void> testEnded;
    std::shared_future<void> end = testEnded.get_future().share();
};

}  // namespace zestora
