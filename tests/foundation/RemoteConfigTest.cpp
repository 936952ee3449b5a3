// What the start-up fetch does with whatever a server sends, and whenever it sends it.
#include "foundation/config/LevelDataController.h"
#include "foundation/online/FirebaseServiceController.h"
#include "tests/foundation/SmallGame.h"

namespace zestora {
namespace {

using Result = RemoteConfig::FetchResult;

// Stands in for the remote configuration service and checks what the start-up does with its
// answer. The fake keeps the completion callback instead of calling it, so a test decides when the
// fetch ends and how. Activating copies the fetched values to the active ones, from which the game
// reads. The fixture boots, chooses the scene, ends the fetch and reloads the local data, and the
// tests then compare the tables with the packaged documents.
struct FakeRemote : Component, RemoteConfig {
    Values fetched;
    Values active;
    std::function<void(Result)> finish;

    std::string CheckDependencies() override { return {}; }
    void SetDefaults(Values) override {}
    void Fetch(std::chrono::seconds, std::function<void(Result)> done) override { finish = std::move(done); }
    void Activate() override { active = fetched; }
    const Values& AllValues() const override { return active; }
};

struct RemoteConfiguration : SmallGame {
    void Fetch(RemoteConfig::Values values, Result result = Result::Succeeded, const std::string& scene = "Splash") {
        Boot();
        // Empty scenes are enough, since the tests look at no more than the name of the active
        // one.
        for (const char* name : {"Splash", "Login", "MainMenu"}) Scenes::Register(name, [](Node&) {});
        Scenes::Load(scene);
        auto& remote = AddManager<FakeRemote>();
        remote.fetched = std::move(values);
        // The start-up has to call Fetch in this time, because finish is empty until then and
        // calling it would throw.
        Run(0.2);
        remote.finish(result);
        // Builds the tables again, so that they take in what the fetch made active.
        Data().LoadLocalData();
    }

    static int ObjectiveOf(int chapter, int id) {
        return LevelDataController::Instance().GetLevelData(chapter, id)->Objective();
    }

    template <class T, class Change>
    static std::string Changed(T record, Change change) {
        change(record);
        return ToJson(record);
    }
};

TEST_F(RemoteConfiguration, ReplacesPackagedDocumentsUnlessTheFetchFailed) {
    // Two documents change something visible: an objective of 99 and a restaurant that needs no
    // keys. The others must change nothing: a level 5 that restaurant 1 does not have, an empty
    // item table and an empty list.
    const RemoteConfig::Values values{
        {"level_1_3", Changed(Level(1, 3), [](LevelData& level) { level.objective[0] = 99; })},
        {"level_1_5", ToJson(Level(1, 5))},
        {"res_config_2", Changed(Restaurant(2), [](RestaurantData& restaurant) { restaurant.keyRequired = 0; })},
        {"item_config", ""},
        {"GPLevel_1", "[]"}};
    for (const Result result : {Result::Succeeded, Result::Cancelled, Result::Failed}) {
        Fetch(values, result);
        // A cancelled fetch counts as applied, like one that succeeded.
        const bool applied = result != Result::Failed;
        EXPECT_EQ(FirebaseServiceController::Instance().HasCompleteInitFirebase, applied);
        EXPECT_EQ(ObjectiveOf(1, 3), applied ? 99 : 10);
        const auto& documents = FirebaseServiceController::Instance();
        EXPECT_EQ(FromJson<LevelData>(documents.GetLevelData("level_1_3")).objective[0], applied ? 99 : 10);
        // LoadAllLevels gives the packaged levels, so the third keeps its 10 even when the fetch
        // put 99 in force.
        EXPECT_EQ(LevelDataController::LoadAllLevels().at(2).objective[0], 10);
        EXPECT_EQ(Data().IsRestaurantUnlocked(2), applied);
        EXPECT_EQ(LevelDataController::Instance().GetLevelData(1, 5), nullptr);
        EXPECT_EQ(Data().GetItemCost(ItemType::Double_Coin), 20);
        EXPECT_EQ(Scenes::ActiveName(), "Login");
    }
}

TEST_F(RemoteConfiguration, AFaultyDocumentIsLoggedAndCostsNeitherTheTableNorTheSave) {
    // Saved before the first fault, as Fetch boots the game again and the gold must come back from
    // the file.
    Data().SetGold(500);
    Data().SaveData(false);
    // Some of these do not parse or have a name that points to no level. Others are well formed
    // but do not fit: another restaurant's or level's document under this name, a missing machine,
    // too few work times, or a wave that names 1_9.
    const RemoteConfig::Values::value_type faults[] = {
        {"res_config_1", "<html>"},
        {"res_config_1", "{}"},
        {"res_config_1", ToJson(Restaurant(2))},
        {"res_config_1", Changed(Restaurant(1), [](RestaurantData& r) { r.machines[0].workTimes = {1}; })},
        {"res_config_1", Changed(Restaurant(1), [](RestaurantData& r) { r.machines.pop_back(); })},
        {"res_config_1", Changed(Restaurant(1), [](RestaurantData& r) { r.levelProgressLock = {9}; })},
        {"item_config", R"({"items":[{"id":110000,"unlock":"soon"}]})"},
        {"version_data", R"({"androidVersion":2})"},
        {"level_", "{}"},
        {"level_x_1", "{}"},
        {"level_1_1", R"({"objective":[99,99,99]})"},
        {"level_1_1", ToJson(Level(1, 2))},
        {"level_1_1", Changed(Level(1, 1), [](LevelData& level) { level.waves[0] = "1_9"; })},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.second);
        Fetch({fault});
        // One fault is fetched at a time, so that the single error can be tied to the name of its
        // document.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(fault.first)));
        EXPECT_EQ(ToJson(*Data().GetRestaurantById(1)), ToJson(Restaurant(1)));
        EXPECT_EQ(ToJson(*LevelDataController::Instance().GetLevelData(1, 1)), ToJson(Level(1, 1)));
        EXPECT_EQ(Data().GetItemCost(ItemType::Double_Coin), 20);
        EXPECT_EQ(Data().Gold(), 500);
    }
}

// The move to Login belongs to the splash scene; a fetch that ends in the main menu must not pull
// the player out.
TEST_F(RemoteConfiguration, ALateFetchLeavesThePlayerWhereTheyAre) {
    Fetch({}, Result::Succeeded, "MainMenu");
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST(VersionApp, IsNewerByItsNumbersNotItsLetters) {
    // Columns are local, remote and whether the remote is newer. Parts compare as numbers, so 10
    // is above 3, and 1.3 is above 1.2.9 despite its missing part. An empty remote, a letter in it
    // or a local version of four parts gives no.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.3", "1.2.10", true}, {"1.2.3", "1.2.3", false}, {"2.0.0", "1.9.9", false}, {"1.3", "1.2.9", true},
        {"1.2.3.4", "1.3", false}, {"1.2.3", "", false},      {"1.2.0", "1.x.0", false}};
    for (const auto& [local, remote, newer] : cases) EXPECT_EQ(VersionApp{remote}.IsNewerThan(local), newer) << remote;
}

}  // namespace
}  // namespace zestora
