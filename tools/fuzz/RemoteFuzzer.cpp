// The input is {"<remote key>": <its document>}.
#include "engine/core/Json.h"
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/config/PlayerClassifyData.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/online/FirebaseServiceController.h"
#include "fuzz/FuzzGame.h"
#include "liveops/achievements/AchivementTable.h"
#include "liveops/daily/DailyCalendar.h"
#include "liveops/freegifts/FreeGift.h"
#include "liveops/goldpass/GoldPassTables.h"
#include "store/purchase/Packs.h"

namespace zestora {
namespace {

using Text = const std::string&;

// The text goes unused, here and in the other readers that leave it unnamed: they go through the
// game's own controllers or calendar instead.
void ReadRestaurantTable(Text) {
    if (const auto restaurant = ReadRestaurant(FirebaseServiceController::Instance().GetRestaurantData(1), 1))
        Consult(*restaurant);
}

// The getters run once for each win count from 0 to kColumns inclusive, and the count is stored
// before they are called. Their results are dropped, as it is the reading that is tried.
void ReadLevel(Text) {
    LevelDataController::Instance().FetchLevelData(true);
    const LevelData& level = *LevelDataController::Instance().GetLevelData(1, 1);
    for (int wins = 0; wins <= LevelData::kColumns; ++wins) {
        DataController::Instance().SetLevelState(1, 1, wins);
        level.ObjectiveType(), level.Objective(), level.LimitType(), level.Limit(), level.ConditionType();
        level.GetRewardExperience(), level.GetCurrentWave(), level.GetFoodSpawnPercent(), level.GetCustomerSpeed();
        level.GetCustomerAppearInterval(), level.GetCustomerWaitTime();
    }
}

void ReadItems(Text text) {
    const auto table = Accepted<ItemsData>(text);
    if (!table) return;
    table->GetRandomItemId();
    for (const ItemData& item : table->items) item.IsUnlock(), item.GetItemUnlockMessage();
}

void ReadPlayerClasses(Text) {
    auto& classes = PlayerClassifyController::Instance();
    classes.LoadData();
    classes.GetAdsSettings(), classes.GetAdsFullCondition();
}

// A text that is not accepted gives a default table. value_or returns the table by value, and the
// loop's reference to its member keeps the whole table alive until the loop ends.
void ReadPacks(Text text) {
    for (const Pack& pack : Accepted<Packs>(text).value_or(Packs()).packs) pack.Entries();
}

void ReadVersion(Text text) { Accepted<VersionApp>(text).value_or(VersionApp()).IsNewerThan(ZESTORA_VERSION); }

void ReadDailyRewards(Text) {
    const DailyCalendar calendar;
    for (const DailyReward& day : calendar.Days()) day.Entry();
}

void ReadFreeGifts(Text text) {
    auto table = Accepted<FreeGiftObjects>(text);
    if (!table) return;
    for (FreeGift& gift : table->OfUserType(0)) {
        if (gift.CanWatch()) gift.RecordVideo();
        // Asked after the video is recorded, so that a gift can be watched and claimed in the same
        // pass.
        if (gift.CanClaim()) gift.RecordClaim();
    }
}

void ReadPassRewards(Text text) {
    using Rows = std::vector<BattlePassElementData>;
    for (const auto& row : Accepted<Rows>(text).value_or(Rows())) row.VIP.Entry(), row.Free.Entry();
}

// Maps a remote key to what reads its document. Where Accepted stands alone, parsing is the whole
// trial, and std::function drops the result.
const std::map<std::string, std::function<void(Text)>> kReaders{
    {"res_config_1", ReadRestaurantTable},
    {"item_config", ReadItems},
    {"player_classify_data", ReadPlayerClasses},
    {"iap_packs", ReadPacks},
    {"version_data", ReadVersion},
    {"daily_reward_data", ReadDailyRewards},
    {"free_gift_data", ReadFreeGifts},
    {"GPElements_1", ReadPassRewards},
    {"GPLevel_1", Accepted<std::vector<BattlePassLevelData>>},
    {"achivement_datas", Accepted<AchivementDataDefaults>},
    {"extrajob_data", Accepted<ExtraJobData>},
    {"deviceid_data", Accepted<DeviceIdData>},
};

}  // namespace

void Fuzz(std::string_view input) {
    // With exceptions off, broken syntax gives a discarded value, which is no object and so ends
    // the run here.
    const Json documents = Json::parse(input, nullptr, false);
    if (!documents.is_object() || documents.empty()) return;
    // One member is used and the rest are ignored: {"version_data": {"a": 1}} gives the key
    // version_data and the text {"a":1}.
    const std::string key = documents.begin().key();
    const std::string text = documents.front().dump();
    // Set before the reader runs, since some readers do not use the text they are handed. The
    // assignment replaces the whole map, so no key of an earlier input stays behind.
    Find<FuzzedRemoteConfig>()->values = {{key, text}};
    // A level's key is itself read, so any other key is tried as one.
    const auto reader = kReaders.find(key);
    reader == kReaders.end() ? ReadLevel(text) : reader->second(text);
}

}  // namespace zestora
