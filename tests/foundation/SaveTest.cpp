// The save file: what is in it, and what becomes of one that is old, foreign, damaged or out of reach.
#include <fmt/core.h>

#include <cstring>
#include <random>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/LoginType.h"
#include "foundation/ports/AchievementBook.h"
#include "foundation/ports/CloudSave.h"
#include "foundation/ports/EventStore.h"
#include "foundation/ports/SceneLoader.h"
#include "foundation/ports/StartUpPorts.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveBatch.h"
#include "platform/storage/SaveContainer.h"
#include "tests/foundation/SmallGame.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestDisk.h"

namespace zestora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Save = SmallGame;

struct Neighbours : Component,
                    EventStore,
                    AchievementBook,
                    CloudSave,
                    SceneLoader,
                    AdsStartUp,
                    HintsStartUp,
                    QuestsStartUp,
                    NotificationsStartUp {
    std::string calls;

    void LoadData() override { calls += "events "; }
    void InitAds() override { calls += "ads "; }
    void InitiateGameEvent() override { calls += "hints "; }
    void InitiateQuest() override { calls += "quests "; }
    void LoadScene(const std::string& name, bool saveData) override { calls += name + (saveData ? "+save " : " "); }
    void SetUpNotification() override { calls += "notifications"; }
    void PostData() override { calls += "upload "; }
    void LoadDefaultAchievement() override {}
    AchivementDatas GetDefaultAchievement() override { return {{{"new"}, {"kept"}}}; }
    void OnEarnCoin(int) override {}
};

// Files from an independent writer of the [MS-NRBF] format.
std::string ForeignFile(const char* name) { return Resources::ReadFile(Fixture("saves") / name).value(); }

TEST_F(Save, AFirstStartWritesAFreshRecordWithItsKeysInOrder) {
    const Json save = Json::parse(UnpackSaveContainer(Read("data.dat")));
    std::string keys;
    for (const auto& field : save.items()) keys += field.key() + " ";
    EXPECT_EQ(keys,
              "xp gold ruby energy energyTimeStamp unlimitedEnergyTimeStamp IceCreamTimeStamp videoRewardTimeStamp "
              "unlimitedEnergyTime IceCreamTimeDuration videoRewardDuration gameResultRecords restaurantRewardRecords "
              "itemStates machineStates ingredientStates levelStates achivementDatas completedTutorials IceCreamLevel "
              "userID SaveTime RemoveAds hasClaimLoginReward canShowRemoveAds keyBoxChapter userIapValue subscribed "
              "hasBuyStarterPack popup_anti_overcooked popup_double_coin popup_instant_cook popup_auto_serve "
              "goldpassPurchased goldPassZone levelGoldPass lvGPPurchase battlePassData firstOpenTimeGoldPass avtCount "
              "avtID frameCount frameID ");
    EXPECT_EQ(save["energy"], 5);
    EXPECT_EQ(save["keyBoxChapter"], 1);
    EXPECT_EQ(save["energyTimeStamp"], 857210400);
    EXPECT_EQ(save["SaveTime"], 639394920000000000);
    EXPECT_EQ(save["gameResultRecords"].dump(), "[-1,-1,-1,-1,-1]");
    EXPECT_EQ(save["itemStates"][1].dump(), R"({"id":110000,"quantity":0,"hasClaimFree":false})");
    EXPECT_EQ(save["machineStates"][2].dump(), R"({"id":2100,"level":1,"timeStamp":0,"isUpgrading":false})");
    EXPECT_EQ(save["levelStates"].back().dump(), R"({"chapterId":4,"id":4,"level":0})");
}

TEST_F(Save, OneWrittenByAnotherProgramLoadsDespiteItsTail) {
    Write("data.dat", ForeignFile("other-writer.dat"));
    const GameData& save = Restart().GetGameData();
    EXPECT_EQ(save.gold, 1234);
    EXPECT_EQ(save.userID, "Zoë 料理");
    EXPECT_EQ(save.SaveTime, 639354528001234567);
    EXPECT_EQ(save.userIapValue, 4.99f);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), 4);
    EXPECT_EQ(Data().GetLevelState(1, 1), 2);
}

TEST_F(Save, ADamagedFileIsMovedAsideAndTheGameStartsAfresh) {
    const std::string good = PackSaveContainer(R"({"gold":9})");
    std::string noise(4096, 0);
    std::ranges::generate(noise, [random = std::mt19937(1)]() mutable { return static_cast<char>(random()); });
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() - 4),
        good.substr(0, 22) + "\xFF\xFF\xFF\xFF\x7F{}\x0B",
        good.substr(0, 22) + std::string(20, '\xFF'),
        noise,
        R"({"gold":9})",
        ForeignFile("not-a-string.dat"),
        PackSaveContainer("[9]"),
        PackSaveContainer(R"({"gold":9,"levelStates":"none"})"),
        PackSaveContainer(std::string(100000, '[')),
    };
    for (const std::string& bytes : damaged) {
        Write("data.dat", bytes);
        EXPECT_EQ(Restart().Gold(), 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("data.dat")));
        EXPECT_EQ(Read("data.dat.bad"), bytes);
        EXPECT_EQ(Restart().Energy(), kMaxEnergy);
        EXPECT_TRUE(TakeErrors().empty());
    }
}

TEST_F(Save, NothingIsWrittenOrUploadedBeforeLoadingOrOverAFileThatCannotBeOpened) {
    const std::string before = Read("data.dat");
    Boot();
    auto& neighbours = AddManager<Neighbours>();
    EXPECT_FALSE(Data().SaveData(true));
    EXPECT_EQ(Read("data.dat"), before);

    // A link to itself cannot be opened even by root, yet a rename would replace it.
    std::filesystem::remove(DataPath("data.dat"));
    std::filesystem::create_symlink("data.dat", DataPath("data.dat"));
    Data().LoadLocalData();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be opened")));
    EXPECT_EQ(Data().Energy(), kMaxEnergy);
    EXPECT_FALSE(Data().SaveData(true));
    EXPECT_TRUE(std::filesystem::is_symlink(DataPath("data.dat")));
    EXPECT_EQ(neighbours.calls, "");
}

TEST_F(Save, AFailedWriteKeepsTheOldFileAndTheNextOneCatchesUp) {
    const std::string before = Read("data.dat");
    std::filesystem::create_symlink("/dev/full", DataPath("data.dat.tmp"));
    Data().SetGold(77);
    EXPECT_FALSE(Data().SaveData(false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(Read("data.dat"), before);
    EXPECT_TRUE(Data().SaveData(false));
    EXPECT_EQ(Restart().Gold(), 77);
}

// A file of its own beside the save, as the ads and quests keep.
struct Beside {
    int turn = 0;
    void Fields(RecordIo& io) { io("turn", turn); }
};

TEST_F(Save, WhileTheDataFileCannotBeWrittenNothingSavedWithItIsAndTheNextSaveWritesAll) {
    SaveFile beside("beside.json", SaveFile::Format::PlainJson);
    beside.Load<Beside>();
    ASSERT_TRUE(beside.Save(Beside{1}));
    const auto files = [] { return Read("data.dat") + Read("preferences.json") + Read("beside.json"); };
    const std::string before = files();

    // Writes of the data file keep failing; the others would not.
    const std::filesystem::path refusal = DataPath("data.dat.tmp");
    std::filesystem::create_directory(refusal);
    Data().SetGold(77);
    Prefs().SetInt("turn", 2);
    EXPECT_FALSE(Data().SaveData(false));
    EXPECT_FALSE(beside.Save(Beside{2}));
    Prefs().Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write"))) << "one line for the run of failures";
    EXPECT_EQ(files(), before);
    EXPECT_EQ(beside.Load<Beside>()->turn, 2) << "what waits is what the game knows";

    std::filesystem::remove(refusal);
    EXPECT_TRUE(beside.Save(Beside{3}));
    EXPECT_EQ(Restart().Gold(), 77);
    EXPECT_EQ(Prefs().GetInt("turn"), 2);
    EXPECT_EQ(beside.Load<Beside>()->turn, 3);
}

// A sign-in that gives up on a cloud copy it could not save loads the game's own save again, and must find it.
TEST_F(Save, ACloudCopyThatCouldNotBeSavedDoesNotTakeThePlaceOfTheGamesOwn) {
    Data().SetGold(11);
    ASSERT_TRUE(Data().SaveData(false));
    std::filesystem::create_directory(DataPath("data.dat.tmp"));
    GameData cloud = Data().GetGameData();
    cloud.gold = 999;
    EXPECT_FALSE(Data().SaveData(cloud));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));

    Data().LoadLocalData();
    EXPECT_EQ(Data().Gold(), 11);
    std::filesystem::remove(DataPath("data.dat.tmp"));
    EXPECT_TRUE(Data().SaveData(false));
    EXPECT_EQ(Restart().Gold(), 11);
}

// A save of the data file, the preferences and a file beside them, on a disk that fails one call of it on cue. The
// save takes its files in the order of their names: beside.json, data.dat, preferences.json.
class CutShortSave : public SmallGame {
protected:
    CutShortSave() {
        beside.Load<Beside>();
        Prefs().SetInt("turn", 1);
        EXPECT_TRUE(beside.Save(Beside{1}));
    }

    static std::string Files() { return Read("data.dat") + Read("preferences.json") + Read("beside.json"); }

    // The write of that file's temporary, or its rename over the file, fails once: the disk is full.
    void FailOnce(TestDisk::Call call, std::string_view file) {
        const std::filesystem::path path = DataPath(file);
        disk.FailWhen(TestDisk::FailOnce(call, call == TestDisk::Call::Write ? TemporaryOf(path) : path, ENOSPC));
    }

    // Turn `turn` is played, and its save fails at that call on that file.
    void PlayTurnThatFails(int turn, TestDisk::Call call, std::string_view file) {
        FailOnce(call, file);
        Data().SetGold(turn);
        Prefs().SetInt("turn", turn);
        EXPECT_FALSE(beside.Save(Beside{turn}));
        EXPECT_EQ(SaveBatch::Instance().Failure(), SaveFailure::DiskFull);
    }

    void ExpectTurn(int turn) {
        EXPECT_EQ(Data().Gold(), turn);
        EXPECT_EQ(Prefs().GetInt("turn"), turn);
        EXPECT_EQ(beside.Load<Beside>()->turn, turn);
        EXPECT_FALSE(std::filesystem::exists(DataPath("unfinished-save.txt")));
    }

    TestDisk disk{folder / "data"};
    SaveFile beside{"beside.json", SaveFile::Format::PlainJson};
};

// Nothing is renamed before every file of the save was written.
TEST_F(CutShortSave, AFileThatCannotBeWrittenAfterAnotherWasLeavesEveryOldFileAndAllOfItWaits) {
    using enum TestDisk::Call;
    const std::string before = Files();
    PlayTurnThatFails(2, Write, "data.dat");
    EXPECT_EQ(Files(), before);
    PlayTurnThatFails(3, Write, "preferences.json");
    EXPECT_EQ(Files(), before);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
    EXPECT_TRUE(Data().SaveData(false));
    Restart();
    ExpectTurn(3);
}

// Once the first file was renamed the save is finished, by the game's next save or, after a kill, by the next start.
TEST_F(CutShortSave, ASaveCutShortBetweenTwoRenamesIsFinishedWholeBeforeAnythingIsLoaded) {
    using enum TestDisk::Call;
    const struct {
        int turn;
        const char* failing;
    } kills[] = {{2, "data.dat"}, {3, "preferences.json"}};
    for (const auto& kill : kills) {
        PlayTurnThatFails(kill.turn, Rename, kill.failing);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
        Restart();
        ExpectTurn(kill.turn);
    }
    PlayTurnThatFails(4, Rename, "data.dat");
    TakeErrors();
    EXPECT_TRUE(Data().SaveData(false));
    Restart();
    ExpectTurn(4);

    // A later save finishes the cut one before it writes anything, so failing while it writes leaves that one whole.
    PlayTurnThatFails(5, Rename, "data.dat");
    PlayTurnThatFails(6, Write, "preferences.json");
    TakeErrors();
    Restart();
    ExpectTurn(5);
}

// Where the start cannot finish a cut save, the game goes on from that save, says at once that it cannot save, and
// writes nothing until the cut save is finished: a save that failed meanwhile must not have taken its files away.
TEST_F(CutShortSave, ASaveThatTheStartCannotFinishIsPlayedOnAndWaitsWhole) {
    using enum TestDisk::Call;
    PlayTurnThatFails(7, Rename, "beside.json");
    const std::string dataFile = DataPath("data.dat");
    std::filesystem::remove(dataFile);
    std::filesystem::create_directories(dataFile + "/in-the-way");
    Boot();
    EXPECT_EQ(SaveBatch::Instance().Failure(), SaveFailure::Unwritable);
    Data().LoadLocalData();
    EXPECT_EQ(Data().Gold(), 7);
    EXPECT_EQ(Prefs().GetInt("turn"), 7);
    EXPECT_EQ(beside.Load<Beside>()->turn, 7);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left"), HasSubstr("data.dat: Is a directory")));

    FailOnce(Write, "preferences.json");
    EXPECT_FALSE(Data().SaveData(false));
    disk.FailWhen({});
    std::filesystem::remove_all(dataFile);
    Restart();
    ExpectTurn(7);
    EXPECT_TRUE(Data().SaveData(false));
    Restart();
    ExpectTurn(7);
}

// A sync that the disk refuses fails the save, but a file system that cannot sync folders at all answers each folder
// with EINVAL, or EBADF, and saves there go on.
TEST_F(CutShortSave, ARefusedSyncFailsTheSaveUnlessTheFileSystemCannotSyncFolders) {
    const struct {
        const char* refused;  // the file whose sync fails, or "" for every folder
        int error;
        bool isSaved;
    } disks[] = {
        {"preferences.json.tmp", EIO, false},
        {"preferences.json.tmp", EINVAL, false},
        {"", EIO, false},
        {"", EINVAL, true},
        {"", EBADF, true},
    };
    int turn = 1;
    for (const auto& [refused, error, isSaved] : disks) {
        SCOPED_TRACE(fmt::format("{}: {}", *refused ? refused : "every folder", std::strerror(error)));
        const std::filesystem::path file = DataPath(refused);
        disk.FailWhen([&](TestDisk::Call call, const std::filesystem::path& on) {
            const bool isRefused = *refused ? on == file : std::filesystem::is_directory(on);
            return call == TestDisk::Call::Sync && isRefused ? error : 0;
        });
        const std::string before = Files();
        Data().SetGold(++turn);
        Prefs().SetInt("turn", turn);
        EXPECT_EQ(beside.Save(Beside{turn}), isSaved);
        EXPECT_EQ(SaveBatch::Instance().Failure(), isSaved ? SaveFailure::None : SaveFailure::Unwritable);
        if (!isSaved) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(std::strerror(error))));
            EXPECT_EQ(Files(), before);
        }
        disk.FailWhen({});
        EXPECT_TRUE(Data().SaveData(false));
        Restart();
        ExpectTurn(turn);
    }
}

// A list that is there but cannot be read may name files that now hold half of each save. The start is told, writes
// nothing over any file all the while it plays, and the first start that can read the list finishes the save.
TEST_F(CutShortSave, AListThatCannotBeReadLeavesEveryFileAsItWasUntilAStartCanReadIt) {
    PlayTurnThatFails(2, TestDisk::Call::Rename, "data.dat");  // beside.json is renamed, the rest waits
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
    const auto everything = [this] {
        return FilesIn(dataDir, [](const std::filesystem::directory_entry& entry) { return entry.is_regular_file(); });
    };
    const auto before = everything();
    disk.FailWhen(TestDisk::FailOnce(TestDisk::Call::Read, DataPath("unfinished-save.txt")));
    Restart();
    EXPECT_EQ(SaveBatch::Instance().Failure(), SaveFailure::Unwritable);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unfinished-save.txt cannot be read: Input/output error")));
    Data().SetGold(3);
    Prefs().SetInt("turn", 3);
    EXPECT_FALSE(beside.Save(Beside{3}));
    Prefs().Save();
    EXPECT_EQ(everything(), before);

    Restart();
    ExpectTurn(2);
}

// However the data folder is named, the save syncs the folders within it and none above it, which the player may not
// be allowed to open, but for the one that holds a data folder that the game made. A data folder removed while the
// game runs is made again by the next save.
TEST_F(CutShortSave, TheDataFolderIsSyncedAndNothingAboveItAndOneRemovedIsMadeAgain) {
    const std::filesystem::path data = folder / "data";
    disk.FailWhen([&data](TestDisk::Call call, const std::filesystem::path& on) {
        const bool isAbove = *on.lexically_relative(data).begin() == "..";
        return call == TestDisk::Call::Sync && isAbove ? EACCES : 0;
    });
    dataDir = folder / "data/";
    Restart();
    for (const int turn : {2, 3}) {
        if (turn == 3) std::filesystem::remove_all(data);
        Data().SetGold(turn);
        Prefs().SetInt("turn", turn);
        EXPECT_TRUE(beside.Save(Beside{turn}));
        Restart();
        ExpectTurn(turn);
    }
}

// One save of all that is saved while a Together lives, written as the last one ends.
TEST_F(CutShortSave, WhatIsSavedWhileATogetherLivesIsWrittenWhenTheLastOneEnds) {
    // Alone in a Together: a file beside the data file, then the preferences.
    const std::function<void(int)> savesAlone[] = {
        [this](int turn) { EXPECT_TRUE(beside.Save(Beside{turn})); },
        [this](int turn) {
            EXPECT_TRUE(beside.Stage(Beside{turn}));
            Prefs().Save();
        },
    };
    for (int turn = 2; turn <= 3; ++turn) {
        Data().SetGold(turn);
        Prefs().SetInt("turn", turn);
        {
            const SaveBatch::Together alone;
            savesAlone[turn - 2](turn);
        }
        Restart();
        ExpectTurn(turn);
    }

    const std::string before = Files();
    {
        const SaveBatch::Together outer;
        {
            const SaveBatch::Together inner;
            EXPECT_TRUE(beside.Save(Beside{4}));
        }
        Prefs().SetInt("turn", 4);
        Prefs().Save();
        Data().SetGold(4);
        EXPECT_TRUE(Data().SaveData(false));
        EXPECT_EQ(Files(), before);
    }
    Restart();
    ExpectTurn(4);
}

// The list of a save's files is the game's own; one that leads elsewhere renames nothing.
TEST_F(Save, AListOfUnfinishedRenamesThatLeadsOutOfTheDataFolderIsIgnored) {
    const std::string outside = (folder / "outside").string();
    for (const std::string& line : {std::string("../outside"), outside}) {
        SCOPED_TRACE(line);
        Write("../outside", "old");
        Write("../outside.tmp", "new");
        Write("unfinished-save.txt", "data.dat\n" + line + "\n");
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("outside the data folder")));
        EXPECT_EQ(Read("../outside"), "old");
        EXPECT_EQ(Read("../outside.tmp"), "new");
        EXPECT_FALSE(std::filesystem::exists(DataPath("unfinished-save.txt")));
    }
}

// A folder that the list names and that was removed since holds no rename to finish, and keeps no save from the disk.
TEST_F(Save, ACutSaveIsFinishedWhenAFolderItNamesWasRemovedSince) {
    Data().SetGold(5);
    ASSERT_TRUE(Data().SaveData(false));
    const std::string five = Read("data.dat");
    Data().SetGold(1);
    ASSERT_TRUE(Data().SaveData(false));
    Write("data.dat.tmp", five);
    Write("unfinished-save.txt", "data.dat\nGameEvent/Removed/turn.json\n");
    EXPECT_EQ(Restart().Gold(), 5);
    EXPECT_FALSE(std::filesystem::exists(DataPath("unfinished-save.txt")));
}

// Only the data file holds back the save while it cannot be opened.
TEST_F(Save, AFileBesideTheDataFileThatCannotBeOpenedIsLeftAloneAndTheRestIsSaved) {
    std::filesystem::create_symlink("beside.json", DataPath("beside.json"));
    SaveFile beside("beside.json", SaveFile::Format::PlainJson);
    EXPECT_FALSE(beside.Load<Beside>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be opened")));
    Data().SetGold(77);
    Prefs().SetInt("turn", 2);
    EXPECT_FALSE(beside.Save(Beside{2}));
    EXPECT_TRUE(Data().SaveData(false));
    EXPECT_TRUE(std::filesystem::is_symlink(DataPath("beside.json")));
    EXPECT_EQ(Restart().Gold(), 77);
    EXPECT_EQ(Prefs().GetInt("turn"), 2);
}

TEST_F(Save, MigrationCompletesAndCleansAnOldRecord) {
    GameData old;
    old.itemStates = {{ItemType::Double_Coin, 3}};
    old.machineStates = {{2100, 3, 50, true}};
    old.levelStates = {{1, 1, 2}, {1, 1, 3}, {0, 5, 1}};
    old.achivementDatas = {{{"retired", 5, 1}, {"kept", 9, 2}}};
    Write("data.dat", PackSaveContainer(ToJson(old)));
    EXPECT_EQ(ToJson(Restart().GetAchievementData()), ToJson(old.achivementDatas)) << "no table, so nothing is dropped";

    AddManager<Neighbours>();
    Data().LoadLocalData();
    const GameData& save = Data().GetGameData();
    EXPECT_EQ(ToJson(save.itemStates),
              ToJson(std::vector<ItemState>{{ItemType::Anti_OverCook}, {ItemType::Double_Coin, 3}}));
    EXPECT_EQ(save.machineStates.size(), 6u);
    EXPECT_EQ(ToJson(save.machineStates[2]), ToJson(old.machineStates[0]));
    EXPECT_EQ(save.levelStates.size(), 12u);
    EXPECT_EQ(Data().GetLevelState(1, 1), 2);
    EXPECT_EQ(ToJson(save.achivementDatas), ToJson(AchivementDatas{{{"new"}, {"kept", 9, 2}}}));
}

TEST_F(Save, MigrationGivesEveryConfiguredIdItsStateAndKeepsWhatTheSaveKnows) {
    constexpr auto kRetired = static_cast<ItemType>(990000);
    const GameData fresh = Data().GetGameData();
    const auto loaded = [this](const GameData& stored) {
        Write("data.dat", PackSaveContainer(ToJson(stored)));
        return Restart().GetGameData();
    };

    // As long as the configuration, with a foreign id in place of a configured one.
    GameData stored = fresh;
    stored.itemStates = {{kRetired, 7, true}, {ItemType::Double_Coin, 3, true}};
    stored.machineStates.at(0) = {1100, 2, 40, true};
    stored.machineStates.at(3) = {9100, 3, 50, true};
    stored.ingredientStates.back() = {9001, 2, 0, false};
    GameData expected = stored;
    expected.itemStates.push_back({ItemType::Anti_OverCook});
    expected.machineStates.push_back({2105, 1});
    expected.ingredientStates.push_back({4002, 1});
    EXPECT_EQ(ToJson(loaded(stored)), ToJson(expected));
    EXPECT_FALSE(Data().HasClaimFree(ItemType::Anti_OverCook));

    // Shorter: rebuilt in the configured order, and the foreign states follow.
    stored = fresh;
    stored.itemStates = {{kRetired, 7, true}};
    stored.machineStates = {{9100, 3, 50, true}, {1100, 2, 40, true}};
    expected = fresh;
    expected.itemStates.push_back(stored.itemStates[0]);
    expected.machineStates.at(0) = stored.machineStates[1];
    expected.machineStates.push_back(stored.machineStates[0]);
    EXPECT_EQ(ToJson(loaded(stored)), ToJson(expected));
}

TEST_F(Save, ProgressInARestaurantThatIsNoLongerConfiguredIsKept) {
    Win(4, {3});
    Data().SaveData(false);
    std::filesystem::remove(folder / "assets/config/RestaurantsData/res_config_4.json");
    EXPECT_EQ(Restart().GetLevelState(4, 1), 3);
}

TEST_F(Save, AnAdoptedRecordIsMigratedKeepsItsSaveTimeAndIsNotUploaded) {
    auto& neighbours = AddManager<Neighbours>();
    Data().SaveData(GameData{.gold = 5, .SaveTime = 123});
    EXPECT_EQ(Data().GetGameData().levelStates.size(), 12u);
    EXPECT_EQ(neighbours.calls, "");
    EXPECT_EQ(Restart().GetGameData().SaveTime, 123);
}

TEST_F(Save, StartUpRunsInOrderAndOnlyASignedInPlayerCanStartOver) {
    auto& neighbours = AddManager<Neighbours>();
    Win(1, {1});
    Data().SaveUserID("ada");
    Data().PrepareGameData();
    Data().ResetAllData();
    EXPECT_EQ(std::exchange(neighbours.calls, ""), "events ads hints quests MainMenu notifications");

    StoreLoginType(LoginType::Facebook);
    Data().ResetAllData();
    EXPECT_EQ(neighbours.calls, "upload events ads hints quests Restaurant1_1+save notifications");
    EXPECT_EQ(Data().currentChapter, 1);
    EXPECT_EQ(Data().GetGameData().userID, "ada");
}

}  // namespace
}  // namespace zestora
