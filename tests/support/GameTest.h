// The fixture of scenario tests: the real game on a fresh install. Any error that it logs and the test does not
// take fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "playtest/Driver.h"
#include "tests/support/Managers.h"

namespace zestora {

// The folder tests/fixtures/<name>, for DriverOptions::extraAssets.
std::filesystem::path Fixture(const std::string& name);

// The bytes of each entry under the folder that `keep` takes, by path; one that cannot be read holds none.
std::map<std::filesystem::path, std::string> FilesIn(
    const std::filesystem::path& folder, const std::function<bool(const std::filesystem::directory_entry&)>& keep);

class GameTest : public testing::Test {
protected:
    explicit GameTest(DriverOptions options = {}) : game(std::move(options)) {}
    ~GameTest() override;

    // Each waits for its control, and fails the test when that is not to be reached.
    void Tap(const std::string& control);
    void Tap(std::initializer_list<std::string> controls);
    // Also lets the motion end.
    void Press(const std::string& control, double thenWait = 0.5);

    // Takes the errors logged so far, and expects one of them to contain this.
    void ExpectError(const std::string& part);

    Driver game;
};

}  // namespace zestora
