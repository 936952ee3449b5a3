// The message bus, the time helpers and the device's services.
#include "foundation/bus/MessageManager.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/data/ToolHelper.h"
#include "foundation/online/AppTrackingTransparencyPanelController.h"
#include "foundation/online/FirebaseServiceController.h"
#include "platform/Analytics.h"
#include "platform/ServiceSettings.h"
#include "tests/foundation/SmallGame.h"
#include "tests/support/Managers.h"

namespace zestora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Services = SmallGame;

// Delivery runs from the newest subscription to the oldest, and listeners may be destroyed,
// removed or added while a message is on its way. The letters in `heard` record who was called and
// in what order.
TEST_F(Services, TheBusDeliversLatestFirstWhileListenersComeAndGo) {
    struct Listener : IMessageHandle {
        explicit Listener(Callback action) : onMessage(std::move(action)) {}
        void Handle(const Message&) override { onMessage(); }
        Callback onMessage;
    };
    constexpr auto kType = ZestoraMessageType::OnGameEnd;
    MessageManager& bus = MessageManager::Instance();
    std::string heard;
    Listener first([&] { heard += 'a'; });
    auto doomed = std::make_unique<Listener>([&] { heard += 'b'; });
    Listener late([&] { heard += 'd'; });
    // Runs in the middle of a delivery: it destroys a listener still waiting for its turn,
    // unsubscribes itself and subscribes a new one. `doomed` is destroyed without an explicit
    // unsubscribe, and the bus must still not call it.
    Listener meddler([&] {
        heard += 'c';
        doomed.reset();
        bus.RemoveSubcriber(kType, &meddler);
        bus.AddSubcriber(kType, &late);
    });
    // `first` is added twice. The second add neither moves it to the front nor makes it heard
    // twice, or the first delivery would not read "ca".
    for (Listener* listener : {&first, doomed.get(), &meddler, &first}) bus.AddSubcriber(kType, listener);

    SendMessage({ZestoraMessageType::OnGameStart});
    SendMessage({kType});
    // `meddler` goes first, `doomed` is gone before its turn, and `late` has to wait for the next
    // message. That one reaches `late` and then `first`, adding "da".
    EXPECT_EQ(heard, "ca");
    SendMessage({kType});
    EXPECT_EQ(heard, "cada");
}

TEST_F(Services, TimeStampsAndCountdownTexts) {
    using namespace std::chrono;
    // Stamps count seconds from 1 January 2000, so midnight of the second day is 86400.
    const DateTime secondDay = sys_days(year(2000) / 1 / 2);
    EXPECT_EQ(ConvertToUnixTime(secondDay), 86400);
    EXPECT_EQ(ConvertFromUnixTime(86400.0004), secondDay);
    // A stamp in the future counts as zero seconds ago, not as a negative time.
    EXPECT_EQ(SecondsSince(UtcStamp() + 5), 0);
    EXPECT_EQ(GetDay(2 * 86400 - 1), 1);
    // The clock stands at 10:00 on 1 March 2027. Ten hours back is midnight of the same day,
    // eleven is 23:00 the day before, so the date decides and not the hours elapsed.
    EXPECT_FALSE(IsPassNextDay(now - hours(10)));
    EXPECT_TRUE(IsPassNextDay(now - hours(11)));
    EXPECT_EQ(ParseDateTime("2027/03/01 10:00:00"), now);
    for (const char* bad : {"", "2027/03", "2027/02/30 00:00:00"}) EXPECT_FALSE(ParseDateTime(bad)) << bad;

    // Fractions are cut, not rounded, negative times show as zero, and hours wrap after a day:
    // 90000 seconds are 25 hours and read 01:00:00.
    const std::tuple<double, const char*, const char*> texts[] = {{3725, "01:02:05", "1h02m"},
                                                                  {59.9, "00:00:59", "0h00m"},
                                                                  {86399.999, "23:59:59", "23h59m"},
                                                                  {90000, "01:00:00", "1h00m"},
                                                                  {-5, "00:00:00", "0h00m"}};
    for (const auto& [time, clock, brief] : texts) {
        EXPECT_EQ(ToolHelper::GetTextTime(time), clock);
        EXPECT_EQ(ToolHelper::GetTextTimeLimit(time), brief);
    }
    EXPECT_EQ(ToolHelper::GetTextTimeLimit(3909, true), "1h05m09s");
}

// The cases cross month and year ends, where comparing day numbers alone would fail: 27 February
// is before 2 March although 27 is greater than 2.
TEST_F(Services, ADayHasPassedOnlyWhenTheDateIsOnAnEarlierCalendarDay) {
    using namespace std::chrono;
    const auto at = [](int y, int m, int d, int hour) { return sys_days(year(y) / m / d) + hours(hour); };
    const struct {
        DateTime date, today;
        bool hasPassed;
    } cases[] = {
        {at(2027, 2, 27, 0), at(2027, 3, 2, 9), true},   {at(2027, 3, 2, 0), at(2027, 2, 27, 9), false},
        {at(2026, 12, 31, 23), at(2027, 1, 1, 0), true}, {at(2027, 1, 1, 0), at(2026, 12, 31, 23), false},
        {at(2028, 1, 15, 0), at(2027, 3, 1, 9), false},  {at(2027, 3, 5, 0), at(2027, 3, 1, 9), false},
        {at(2027, 3, 1, 0), at(2027, 3, 1, 23), false},  {at(2027, 3, 1, 23), at(2027, 3, 1, 0), false},
        {at(2027, 2, 28, 23), at(2027, 3, 1, 0), true},  {at(2024, 2, 29, 0), at(2024, 3, 1, 0), true},
    };
    for (const auto& c : cases) {
        now = c.today;
        Boot();
        EXPECT_EQ(IsPassNextDay(c.date), c.hasPassed) << FormatDateTime(c.date) << " on " << FormatDateTime(c.today);
    }
}

// Each `Boot` starts the game again from what is on disk, so only what a save or a pause wrote can
// be found afterwards.
TEST_F(Services, PreferencesAreDurableAfterASaveOrAPause) {
    const std::string deviceId = Device::Instance().UniqueId();
    Prefs().SetInt("kind", 1);
    Prefs().SetString("kind", "text");
    Prefs().SetFloat("stamp", 857210400.0f);
    Data().SaveData(false);
    Boot();
    EXPECT_EQ(Device::Instance().UniqueId(), deviceId);
    // The text replaced the number under the same key, so reading it as an int gives the default.
    EXPECT_EQ(Prefs().GetInt("kind", -1), -1);
    EXPECT_EQ(Prefs().GetString("kind"), "text");
    // Floats of this size are 64 apart, so the literal itself is 857210368. The stored text must
    // keep enough digits to give back that same float.
    EXPECT_EQ(Prefs().GetFloat("stamp"), 857210400.0f);

    // Sets a preference during the pause itself, so the preferences have to be written after the
    // components' pause handlers ran.
    struct LateWriter : Component {
        void OnApplicationPause(bool) override { Prefs().SetInt("late", 1); }
    };
    AddManager<LateWriter>();
    Prefs().DeleteKey("kind");
    engine->SetPaused(true);
    Boot();
    EXPECT_FALSE(Prefs().HasKey("kind"));
    EXPECT_TRUE(Prefs().HasKey("late"));
}

TEST_F(Services, AnalyticsAreLoggedAndTheFileStaysUnderItsCap) {
    const auto& service = FirebaseServiceController::Instance();
    service.TrackingSpendRuby("buy.item", 40);
    service.TrackingAdsViewed("x2Win");
    service.TrackingEvent(52, "play");
    AppTrackingTransparencyPanelController::OnAuthorizationRequestDone(TrackingConsent::Denied);
    // This answer adds no line to the log; the list below ends with the denied one.
    AppTrackingTransparencyPanelController::OnAuthorizationRequestDone(static_cast<TrackingConsent>(4));
    EXPECT_THAT(ReadAnalyticsLog(),
                ElementsAre("spend_virtual_currency virtual_currency_name=ruby value=40 item_name=buy.item",
                            "ads_viewed source=x2win", "event_italy action=play", "att_DENIED selected=1"));

    // These events put more than 800,000 bytes through the log. Whatever is dropped to respect the
    // cap, the file must still begin with a whole record and end with the newest.
    for (int i = 0; i < 80; ++i) LogEvent("big", {{"n", i}, {"text", std::string(10000, 'x')}});
    EXPECT_LE(Read("analytics.jsonl").size(), kAnalyticsFileCap);
    EXPECT_THAT(Read("analytics.jsonl"), testing::StartsWith(R"({"time":)"));
    EXPECT_THAT(ReadAnalyticsLog().back(), testing::StartsWith("big n=79"));
}

// Both the file address and the text that looks like a command-line option are refused, with one
// error each.
TEST_F(Services, OnlyWebMailAndStoreAddressesAreOpened) {
    for (const char* url : {"file:///usr/bin/xterm", "--help", "https://zestora.example"})
        Device::Instance().OpenUrl(url);
    EXPECT_THAT(Device::Instance().OpenedUrls(), ElementsAre("https://zestora.example"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Services, SettingsComeFromThePackageTheDataFolderAndTheCommandLine) {
    Write("../assets/config/settings.json", R"({"appKey":"packaged","eventLogUrl":"https://log"})");
    Write("settings.json", R"({"serverUrl":"https://mine"})");
    // Builds the settings anew on each call, so every summary reflects the files as they are at
    // that moment.
    const auto summary = [](const std::string& server) {
        const ServiceSettings::Entries values = ServiceSettings(server).Values();
        return values.appKey + " " + values.eventLogUrl + " " + values.crossPromotionUrl;
    };
    // The data folder's `serverUrl` fills only the address that has no entry of its own; the
    // packaged `eventLogUrl` stands. A server given on the command line replaces both.
    EXPECT_EQ(summary(""), "packaged https://log https://mine");
    EXPECT_EQ(summary("https://cli"), "packaged https://cli https://cli");
    // One entry of the wrong type discards the whole file: its valid `serverUrl` is lost too,
    // while the packaged values remain.
    Write("settings.json", R"({"serverUrl":"https://mine","appKey":1})");
    EXPECT_EQ(summary(""), "packaged https://log ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("appKey")));
}

}  // namespace
}  // namespace zestora
