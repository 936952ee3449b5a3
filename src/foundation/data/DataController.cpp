// DataController: loading, saving and start-up.
#include "foundation/data/DataController.h"

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/data/UnpaidWin.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/online/LoginType.h"
#include "foundation/ports/AchievementBook.h"
#include "foundation/ports/CloudSave.h"
#include "foundation/ports/EventStore.h"
#include "foundation/ports/SceneLoader.h"
#include "foundation/ports/StartUpPorts.h"
#include "foundation/shell/SceneController.h"
#include "platform/Device.h"
#include "platform/storage/SaveBatch.h"

namespace zestora {
namespace {

constexpr const char* kFirstPlayScene = "Restaurant1_1";

const FirebaseServiceController& Documents() { return FirebaseServiceController::Instance(); }

// A document that cannot be read as T counts as a default-constructed T, so start-up goes on with
// empty configuration rather than stopping.
template <class T>
T ReadOrEmpty(const ConfigDocument& document) {
    return document.Read<T>().value_or(T());
}

// Ids are tried upwards from 1 until the first one that is an event chapter. An id without a
// readable document is skipped, so a restaurant's position in the list need not be its id minus
// one.
std::vector<RestaurantData> ReadRestaurants() {
    std::vector<RestaurantData> restaurants;
    for (int id = 1; !IsEventChapter(id); ++id) {
        if (auto restaurant = ReadRestaurant(Documents().GetRestaurantData(id), id)) {
            Log::Debug("resData {} {}", id, restaurant->restaurantName);
            restaurants.push_back(std::move(*restaurant));
        }
    }
    return restaurants;
}

}  // namespace

// The save comes first because the features started by PrepareGameData and the choice of the first
// scene depend on the loaded record.
void DataController::LoadData() {
    LoadLocalData();
    PrepareGameData();
}

void DataController::LoadDeviceIdData() { deviceIdData = ReadOrEmpty<DeviceIdData>(Documents().GetDeviceId()); }

void DataController::LoadVersiondata() { version = ReadOrEmpty<VersionApp>(Documents().GetVersionApp()); }

void DataController::LoadExtraJobData() { extraJobData = ReadOrEmpty<ExtraJobData>(Documents().GetExtraJobData()); }

// Must run before a save is read or made: migration and a fresh record both take itemsData and
// restaurantDatas, and would otherwise work from empty or outdated lists.
void DataController::LoadConfiguration() {
    LoadDeviceIdData();
    LoadVersiondata();
    LoadExtraJobData();
    if (auto* achievements = Find<AchievementBook>()) achievements->LoadDefaultAchievement();
    itemsData = ReadOrEmpty<ItemsData>(Documents().GetItemsData());
    restaurantDatas = ReadRestaurants();
}

void DataController::LoadLocalData() {
    LoadConfiguration();
    std::optional<GameData> stored = file.Load<GameData>();
    // Without a stored record the game begins with a fresh one, which ResetData also tries to
    // save.
    if (!stored) return ResetData();
    gameData = std::move(*stored);
    gameData.UpdateGameData(itemsData, restaurantDatas);
}

// A feature that Find does not turn up is passed over. The player's classification is loaded
// before the first scene opens, since cooking times and food values are scaled by it.
void DataController::PrepareGameData() {
    if (auto* events = Find<EventStore>()) events->LoadData();
    PlayerClassifyController::Instance().LoadData();
    if (auto* hints = Find<HintsStartUp>()) hints->InitiateGameEvent();
    if (auto* quests = Find<QuestsStartUp>()) quests->InitiateQuest();
    if (auto* purchases = Find<PurchasesStartUp>()) purchases->AllowPurchaseProcessing();
    OpenFirstScene();
    if (auto* notifications = Find<NotificationsStartUp>()) notifications->SetUpNotification();
}

void DataController::OpenFirstScene() {
    LevelDataController::Instance().LoadLevel(1, 1);
    const bool isWinWaiting = UnpaidWin::Restore();
    // With level state 0 and no win waiting, the first level opens directly. A restored win, or
    // any other state, leads to the main menu.
    const bool isNewPlayer = !isWinWaiting && GetLevelState(1, 1) == 0;
    if (isNewPlayer) currentChapter = 1;
    if (auto* scenes = Find<SceneLoader>())
        scenes->LoadScene(isNewPlayer ? kFirstPlayScene : kMainMenuScene, isNewPlayer);
}

void DataController::Awake() {
    // SaveData does not stage the record itself; it relies on this handler during Commit. That way
    // a commit begun by other code takes the game's data along too.
    SaveBatch::Instance().beforeCommit.Connect(*this, [this] { JoinSave(); });
    SaveBatch::Instance().afterCommit.Connect(*this, [this] {
        if (IsLoaded()) onSaved.Emit();
    });
}

// Every save holds the game's data, so that nothing saved beside it reaches the disk without it.
void DataController::JoinSave() {
    // Until loading is done gameData is only a default record, and staging it would put that in
    // place of the player's save.
    if (IsLoaded()) file.Stage(gameData);
}

bool DataController::SaveData(bool postData) {
    if (!IsLoaded()) return false;
    // The stamp has to be set before Commit, because the record is staged while the commit runs.
    gameData.SaveTime = ToTicks(Clock::LocalNow());
    const bool written = SaveBatch::Instance().Commit();
    // Beside a save that could not be opened runs a fresh record, and that must not replace the cloud copy.
    if (auto* cloud = postData && file.IsWritable() ? Find<CloudSave>() : nullptr) cloud->PostData();
    return written;
}

bool DataController::SaveData(GameData record) {
    // Loading first also brings in the configuration that the migration below needs, and gives a
    // record to fall back on.
    if (!IsLoaded()) LoadLocalData();
    // The previous record is kept so that it can be staged again should the commit fail.
    GameData replaced = std::exchange(gameData, std::move(record));
    gameData.UpdateGameData(itemsData, restaurantDatas);
    if (SaveBatch::Instance().Commit()) return true;
    // The copy stays in memory, but what waits to be saved is the game's own record, which a caller that gives up on
    // the copy loads again.
    file.Stage(replaced);
    return false;
}

// Written to the device only, without an upload.
void DataController::ResetData() {
    gameData = GameData::Fresh(itemsData, restaurantDatas);
    SaveData(false);
}

void DataController::ResetAllData() {
    if (StoredLoginType() != LoginType::Facebook) return;
    // The id is taken out first because the next line replaces the whole record. The fresh record
    // is then saved and uploaded before LoadData reads everything back and opens the first scene
    // again.
    std::string userId = gameData.userID;
    gameData = GameData::Fresh(itemsData, restaurantDatas);
    SaveUserID(std::move(userId));
    SaveData(true);
    LoadData();
}

// Either the account's id or the device's id is enough.
bool DataController::IsTester() const {
    return deviceIdData.CheckDeviceId(gameData.userID) || deviceIdData.CheckDeviceId(Device::Instance().UniqueId());
}

bool DataController::CheckVersion() const { return version.IsNewerThan(Device::Instance().AppVersion()); }

// Nothing is set up when the game quits before a save was loaded.
void DataController::OnApplicationQuit() {
    if (auto* notifications = IsLoaded() ? Find<NotificationsStartUp>() : nullptr) notifications->SetUpNotification();
}

}  // namespace zestora
