// The real game, with short cuts to the main menu and through the stand-in ad and purchase sheet.
#pragma once

#include <algorithm>

#include "engine/scene/Find.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/shell/SceneController.h"
#include "platform/Analytics.h"
#include "platform/ads/DemoAdMediation.h"
#include "playtest/staging/Staging.h"
#include "store/ads/AdScreen.h"
#include "store/ads/AdsController.h"
#include "tests/support/GameTest.h"

namespace zestora {

class StoreFixture : public GameTest {
protected:
    using GameTest::GameTest;

    static AdsController& Ads() { return AdsController::Instance(); }
    static DemoAdMediation& Mediation() { return DemoAdMediation::Instance(); }
    static std::string Product(const std::string& name) { return "com.pellix.zestora." + name; }
    static float Spent() { return PlayerClassifyController::Instance().MoneyValue(); }
    static void SetSpent(float value) { Prefs().SetFloat("user_iap_value", value); }

    static auto CountEvents(const std::string& part) {
        return std::ranges::count_if(ReadAnalyticsLog(),
                                     [&](const auto& line) { return line.find(part) != line.npos; });
    }

    // With no pop-up due, and the first restaurant won up to that level.
    void OpenMenu(int level = 15) {
        Staging::WinUpTo(game, 1, level);
        Staging::SkipOpeningOffer();
        Staging::OpenMenu(game);
    }

    void WatchToTheEnd() {
        ASSERT_TRUE(Find<AdScreen>());
        ASSERT_TRUE(game.WaitFor([] { return !Find<AdScreen>(); }));
        game.Wait(0.5);
    }

    void Buy(const std::string& button) {
        Tap(button);
        Tap("ConfirmPurchase");
        game.Wait(0.5);
    }
};

}  // namespace zestora
