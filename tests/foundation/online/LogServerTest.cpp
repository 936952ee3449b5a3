// The event log and gift codes, against the in-process stand-in.
#include "engine/core/Resources.h"
#include "foundation/data/DataController.h"
#include "foundation/online/APIController.h"
#include "platform/Device.h"
#include "platform/backend/Protocol.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/Files.h"
#include "playtest/staging/Staging.h"
#include "tests/support/GameTest.h"

namespace zestora {
namespace {

using namespace testing;

// Each test begins with a loaded save, on the in-process server.
struct LogServer : GameTest {
    LogServer() { Staging::LoadSave(game); }

    // What the callbacks were told.
    std::string Redeem(const std::string& code) {
        // Both callbacks append to one string, so an answer that reached both of them, or one of
        // them twice, would show in the result. They hold a reference to this local, so the answer
        // has to come within the two frames below.
        std::string told;
        APIController::Instance().CheckGiftCode(
            code, [&told](const GiftPack& pack) { told += ToJson(pack); },
            [&told](const std::string& text) { told += text; });
        game.Frames(2);
        return told;
    }
};

// The first event goes out before a user ID is saved and carries "null"; the second carries
// "guest". A first win is sent with "null" even though the ID is known by then. The loss, tracked
// while offline, must leave no line.
TEST_F(LogServer, EventsNameTheirSenderAndAreNotSentOffline) {
    APIController& api = APIController::Instance();
    api.TrackLevel("2_5_1", LevelEvent::Start);
    DataController::Instance().SaveUserID("guest");
    api.TrackLevel("2_5_1", LevelEvent::Quit);
    api.TrackFirstWin("2_5_0", 3);
    game.SetOffline(true);
    api.TrackLevel("2_5_1", LevelEvent::Lose);

    const Device& device = Device::Instance();
    // Builds one line of the log. Doubled braces are literal ones to the formatter, and the rest
    // is passed as a piece of JSON because a first win has a field more than the other events.
    const auto line = [&device](const char* facebookId, const char* rest) {
        return fmt::format(R"({{"appId":"{}","deviceId":"{}","version":"{}","os":"2","deviceName":"{}",)"
                           R"("facebookId":"{}","firebaseId":"null",{}}})"
                           "\n",
                           std::string(24, '0'), device.UniqueId(), device.AppVersion(), device.Model(), facebookId,
                           rest);
    };
    // The whole file is compared, which also checks the order of the events and that there is no
    // fourth.
    EXPECT_EQ(Resources::ReadFile(DataPath("stand-in/events.jsonl")),
              line("null", R"("name":"2_5_1","value":"start")") + line("guest", R"("name":"2_5_1","value":"quit")") +
                  line("null", R"("name":"fw_2_5_0","value":"firstwin","num":3)"));
}

TEST_F(LogServer, ASampleCodePaysOncePerDevice) {
    // The first answer is the pack alone, without any error text. The same code in capitals is
    // then refused as used, so case makes no difference.
    EXPECT_EQ(Redeem("welcome"), ToJson(GiftPack{10, 250, 0, {100000}, {2}}));
    EXPECT_THAT(Redeem("WELCOME"), HasSubstr("already"));
    EXPECT_THAT(Redeem(""), HasSubstr("does not exist"));
    game.SetOffline(true);
    EXPECT_EQ(Redeem("NEWSLETTER"), "No internet connection");
}

TEST_F(LogServer, AServerThatCannotBeReachedIsToldAsSuch) {
    // The address is read from the settings at start, hence the restart. Nothing is expected to
    // listen on port 1 of the local machine.
    ASSERT_TRUE(WriteFileAtomically(DataPath("settings.json"), R"({"eventLogUrl":"http://127.0.0.1:1"})"));
    game.Restart();
    std::string told;
    APIController::Instance().CheckGiftCode(
        "WELCOME", [](const GiftPack&) { ADD_FAILURE(); }, [&told](const std::string& text) { told = text; });
    // A real connection takes an unknown number of frames to fail, so this waits for the text
    // where Redeem would give up after two.
    ASSERT_TRUE(game.WaitFor([&told] { return !told.empty(); }));
    EXPECT_EQ(told, "The server could not be reached. Please try again later.");
}

// Each row gives an answer, the text that must come back, and whether the player ends up
// subscribed. The 502 row holds a proper gift, yet the status decides. Two item ids with one
// amount, or a negative amount, make the whole gift malformed. That row of two ids has gift type 2
// like the first row, but must not subscribe anyone.
TEST_F(LogServer, EveryKindOfGiftAnswerReachesTheRightCallback) {
    const std::string malformed = Language::Get("gift_answer_malformed");
    const struct {
        HttpResponse answer;
        std::string told;
        bool subscribes = false;
    } cases[] = {
        {{200, R"({"code":3,"result":{"giftType":2,"message":"Too late"}})"}, "Too late", true},
        {{200, ""}, ""},
        {{502, R"({"code":0,"result":{"gift":{"GoldAmount":5}}})"}, "HTTP error 502"},
        {{200, "<html>"}, malformed},
        {{200, "{}"}, malformed},
        {{200, R"({"result":{"giftType":2,"gift":{"ItemId":[100000,110000],"ItemAmount":[1]}}})"}, malformed},
        {{200, R"({"result":{"gift":{"RubyAmount":-5}}})"}, malformed},
    };
    for (const auto& row : cases) {
        // The flag lives in the save and would otherwise carry over from the row before.
        DataController::Instance().SetSubcribed(false);
        // The handler refers to the row, which lasts as long as this pass of the loop; the next
        // pass sets a new handler before it redeems.
        HttpClient::Instance().StandIn().Route("POST", Protocol::kGiftCodePath, [&row](auto&) { return row.answer; });
        EXPECT_EQ(Redeem("X"), row.told) << row.answer.body;
        EXPECT_EQ(DataController::Instance().Subcribed(), row.subscribes) << row.answer.body;
    }
}

}  // namespace
}  // namespace zestora
