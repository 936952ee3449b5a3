// Two installations that share an account through the development server.
#include "foundation/online/account/AccountKeys.h"
#include "platform/Preferences.h"
#include "platform/backend/TokenBook.h"
#include "platform/storage/Files.h"
#include "tests/foundation/online/OnlineTest.h"

namespace zestora {
namespace {

using namespace std::chrono_literals;
using enum MergeChoice;

constexpr int kCloudMark = 7;  // in a field that the merge does not weigh

// One row of the merge table: what the cloud holds, whose save the device has, how far its clock
// is shifted, and which save must win. A null tap means that no alert is expected.
struct MergeCase {
    const char* name;
    int cloudGold;  // the device has 500 gold and 20 rubies
    int cloudRubies;
    bool sameUser;
    std::chrono::hours deviceClock;
    const char* tap;  // in the alert
    MergeChoice outcome;
};

struct Merge : OnlineTest, testing::WithParamInterface<MergeCase> {};

// For the same user the later save wins, even against more gold. For different users the measures
// decide, and the player is asked when each side is ahead in something: 900 gold and 5 rubies in
// the cloud against 500 and 20 on the device.
TEST_P(Merge, KeepsTheRightSaveAndUploadsItFromThenOn) {
    const MergeCase& row = GetParam();
    FillCloud([&](GameData& save) {
        save.gold = row.cloudGold;
        save.ruby = row.cloudRubies;
        save.avtCount = kCloudMark;
    });
    // The second installation is the device under test. An ID made from the same name as the
    // account makes both saves the same user's.
    InstallAndPlay([&](GameData& save) { save.userID = row.sameUser ? UserIdOfName(kName) : "guest"; },
                   row.deviceClock);
    Preferences::Instance().SetInt(kAvatarChoiceKey, 1);
    BeginSignIn();
    if (row.tap) Tap({row.tap, "Continue"});
    AwaitMenu();

    const bool tookCloud = row.outcome == TakeCloud;
    EXPECT_TRUE(IsSignedIn());
    // The mark came from the cloud's save and has no part in the choice, so it tells which save
    // was kept even where gold and rubies are equal.
    EXPECT_EQ(Save().avtCount == kCloudMark, tookCloud);
    EXPECT_EQ(Preferences::Instance().GetInt(kAvatarChoiceKey), tookCloud ? kProfilePictureAvatar : 1);
    // Whichever save wins now belongs to the account, also one that was a guest's.
    EXPECT_EQ(Save().userID, UserIdOfName(kName));
    SaveAndUpload();
    EXPECT_EQ(Cloud().GameData->gold, tookCloud ? row.cloudGold : 500);
    EXPECT_EQ(Cloud().DateTime, Save().SaveTime);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Merge,
    testing::Values(MergeCase{"CloudAheadThoughOlder", 900, 20, false, 1h, nullptr, TakeCloud},
                    MergeCase{"LevelAndDeviceLater", 500, 20, true, 1h, nullptr, KeepDevice},
                    MergeCase{"DeviceAheadButCloudLater", 100, 20, true, -1h, nullptr, TakeCloud},
                    MergeCase{"DeviceAheadAndAnotherUsers", 100, 20, false, -1h, nullptr, KeepDevice},
                    MergeCase{"EachAheadAndDeviceChosen", 900, 5, false, 0h, "KeepDevice", KeepDevice},
                    MergeCase{"EachAheadAndCloudChosen", 900, 5, false, 0h, "TakeCloud", TakeCloud}),
    [](const auto& row) { return row.param.name; });

TEST(MergeRule, WeighsAllSevenMeasuresAndGivesATieInTimeToTheCloud) {
    // Each list gets one element, so that every measure below has a field to raise.
    const GameData base{
        .itemStates = {{}}, .machineStates = {{}}, .ingredientStates = {{}}, .levelStates = {{}}, .userID = "u"};
    const auto ahead = [&base](int measure) {
        GameData save = base;
        // Picks a pointer into the copy by index and adds one to the field behind it. Measure 1,
        // for example, gives a save with one gold more than the base.
        ++*std::array{&save.xp,
                      &save.gold,
                      &save.ruby,
                      &save.itemStates[0].quantity,
                      &save.levelStates[0].level,
                      &save.ingredientStates[0].level,
                      &save.machineStates[0].level}[measure];
        return save;
    };
    for (int measure = 0; measure < 7; ++measure) {
        const DatabaseClient cloud{"other", 0, ahead(measure)};
        EXPECT_EQ(cloud.Choose(base), TakeCloud) << measure;
        // Each side is ahead in one measure, so neither can be preferred. The remainder pairs the
        // last measure, 6, with 0.
        EXPECT_EQ(cloud.Choose(ahead((measure + 1) % 7)), AskPlayer) << measure;
        // Between different users, equal measures leave the device's save in place.
        EXPECT_EQ(cloud.Choose(ahead(measure)), KeepDevice) << measure;
    }
    // The same user and the same time: here a tie goes to the cloud.
    EXPECT_EQ((DatabaseClient{"u", base.SaveTime, base}.Choose(base)), TakeCloud);
}

struct CloudCopy : OnlineTest {};

TEST_F(CloudCopy, IsLeftAloneWhileTheAlertIsOpenAndAfterItIsClosed) {
    // The cloud leads in gold, 900 to 500, and the device in rubies, 99 to 20, which is what
    // brings up the alert.
    FillCloud([](GameData& save) { save.gold = 900; });
    InstallAndPlay([](GameData& save) { save.ruby = 99; });
    const std::string before = Node();
    BeginSignIn();
    ASSERT_TRUE(game->Until("TakeCloud"));
    game->Wait(0.5);
    for (const char* text : {"FaceBook Progress", "900", "99"}) EXPECT_TRUE(game->Shows(text)) << text;
    EXPECT_FALSE(game->CanTap("Continue"));
    // What is stored now is what a run after a crash would go by.
    EXPECT_FALSE(IsSignedIn());
    // An upload while the choice is still open must not reach the node; the comparison at the end
    // covers this one and the one after closing.
    SaveAndUpload();

    Tap({"Close"});
    SaveAndUpload();
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(Data().Gold(), 500);
    EXPECT_EQ(Node(), before);
}

TEST_F(CloudCopy, FromAnOlderVersionIsMigratedBeforeItIsWeighed) {
    FillCloud([](GameData& save) { save.gold = 900; });
    InstallAndPlay();
    DatabaseClient older = Cloud();
    // One machine fewer stands for a save from before that machine existed. It goes straight into
    // the server's file, past the game.
    older.GameData->machineStates.pop_back();
    WriteFileAtomically(NodeFile(), ToJson(older));
    const std::size_t machines = Save().machineStates.size();
    SignIn();

    // Reading the save back from disk shows that the migrated copy was stored and not just held in
    // memory.
    Data().LoadLocalData();
    EXPECT_EQ(Data().Gold(), 900);
    EXPECT_EQ(Save().machineStates.size(), machines);
}

TEST_F(CloudCopy, ThatIsNoSaveOfThisUserIsNeitherTakenNorOverwritten) {
    InstallAndPlay();
    const std::string user = UserIdOfName(kName);
    GameData rich = Save();
    rich.gold = 9000;
    // In turn: no JSON, JSON without fields, the right user with a save that has little but gold,
    // and a full save under another user's ID. With 9000 gold the last two would win if they were
    // weighed.
    for (const std::string& node :
         {std::string("<html>"), std::string("{}"), ToJson(DatabaseClient{user, 0, GameData{.gold = 9000}}),
          ToJson(DatabaseClient{"stranger", 0, rich})}) {
        WriteFileAtomically(NodeFile(), node);
        BeginSignIn();
        AwaitMenu();
        SaveAndUpload();
        EXPECT_FALSE(IsSignedIn());
        EXPECT_EQ(Data().Gold(), 500);
        // Byte for byte what was put there, so the upload above has left it alone.
        EXPECT_EQ(Node(), node);
    }
}

}  // namespace
}  // namespace zestora
