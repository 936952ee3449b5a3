// The packaged restaurant, level and item tables can be read and agree with one another.
#include <gmock/gmock.h>

#include <set>

#include "app/App.h"
#include "engine/core/Resources.h"
#include "foundation/config/AppConfig.h"
#include "foundation/config/ItemsData.h"
#include "foundation/config/LevelData.h"
#include "foundation/config/PlayerClassifyData.h"
#include "foundation/config/RestaurantData.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

struct ConfigTables : testing::Test {
    template <class T>
    static T Read(const std::string& path) {
        // A table that can't be parsed becomes a test failure with its path, and the caller gets a
        // default value. The loops below can then go on and report faults in other tables too.
        try {
            return FromJson<T>(Resources::Read(path).value_or(""));
        } catch (const RecordError& error) {
            ADD_FAILURE() << path << ": " << error.what();
            return {};
        }
    }

    Engine engine{App::DefaultOptions().engine};
};

TEST_F(ConfigTables, EveryRestaurantHasItsLevelsAndIdsOfItsOwn) {
    const auto extraJobs = Read<ExtraJobData>("config/extrajob_data.json");
    // Both sets live outside the folder loops, so an id may not recur between ordinary and event
    // restaurants either. Machines and ingredients have separate sets and may share a number.
    std::set<int> machineIds;
    std::set<int> ingredientIds;
    for (const std::string folder : {"config/", "config/Events/"}) {
        for (const std::string& path : Resources::List(folder + "RestaurantsData")) {
            SCOPED_TRACE(path);
            const auto restaurant = Read<RestaurantData>(path);
            EXPECT_THAT(path, testing::EndsWith(fmt::format("/res_config_{}.json", restaurant.id)));
            for (const MachineData& machine : restaurant.machines) {
                // insert gives false in second when the id was there already, which is how a
                // repeat is caught.
                EXPECT_TRUE(machineIds.insert(machine.id).second) << "machine " << machine.id << " is used twice";
            }
            for (const IngredientData& ingredient : restaurant.ingredients) {
                EXPECT_TRUE(ingredientIds.insert(ingredient.id).second)
                    << "ingredient " << ingredient.id << " is used twice";
            }

            int count = 0;
            for (const auto& level :
                 Read<std::vector<LevelData>>(fmt::format("{}LevelsData/level_{}.json", folder, restaurant.id))) {
                // Levels must stand in order without gaps: the fourth entry for restaurant 2 has
                // to be the pair (2, 4). The increment runs once per level, so count ends as the
                // number of levels.
                EXPECT_EQ(std::pair(level.chapter, level.id), std::pair(restaurant.id, ++count));
            }
            EXPECT_EQ(count, restaurant.LevelCount());
            // The extra job must point at a level that exists, so its id can't exceed count. Event
            // chapters are exempt.
            EXPECT_TRUE(IsEventChapter(restaurant.id) || extraJobs.GetExtraJobId(restaurant.id) <= count)
                << "no extra job";
        }
    }
    // Guards against an empty listing, with which the loops would check nothing and still pass.
    EXPECT_FALSE(machineIds.empty());
}

TEST_F(ConfigTables, TheSmallTablesAreSound) {
    // The results of these three reads are dropped; parsing is the whole check, since Read reports
    // a failure itself.
    Read<PlayerClassifyData>("config/player_classify_data.json");
    Read<VersionApp>("config/version_data.json");
    Read<DeviceIdData>("config/deviceid_data.json");
    const auto items = Read<ItemsData>("config/item_config.json");
    using enum ItemType;
    for (const ItemType item : {Anti_OverCook, Add_Customers, Add_Seconds, Second_Chance, Pudding, IceCream,
                                Double_Coin, Instant_Cook, AutoServe}) {
        EXPECT_GT(items.GetItemCost(item), 0) << ItemId(item);
    }
}

}  // namespace
}  // namespace zestora
