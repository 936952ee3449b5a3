// DataController: loading, saving and start-up.
#include "foundation/data/DataController.h"

#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/online/LoginType.h"
#include "foundation/ports/AchievementBook.h"
#include "foundation/ports/CloudSave.h"
#include "foundation/ports/EventStore.h"
#include "foundation/ports/SceneLoader.h"
#include "foundation/ports/StartUpPorts.h"
#include "foundation/shell/SceneController.h"
#include "platform/Device.h"

namespace zestora {
namespace {

constexpr const char* kFirstPlayScene = "Restaurant1_1";

std::vector<RestaurantData> ReadRestaurants() {
    std::vector<RestaurantData> restaurants;
    for (int id = 1; !IsEventChapter(id); ++id) {
        if (auto restaurant = ReadRestaurant(FirebaseServiceController::Instance().GetRestaurantData(id), id)) {
            restaurants.push_back(std::move(*restaurant));
        }
    }
    return restaurants;
}

}  // namespace

void DataController::LoadData() {
    LoadLocalData();
    PrepareGameData();
}

void DataController::LoadConfiguration() {
    const FirebaseServiceController& documents = FirebaseServiceController::Instance();
    deviceIdData = documents.GetDeviceId().Read<DeviceIdData>().value_or(DeviceIdData());
    version = documents.GetVersionApp().Read<VersionApp>().value_or(VersionApp());
    extraJobData = documents.GetExtraJobData().Read<ExtraJobData>().value_or(ExtraJobData());
    if (auto* achievements = Find<AchievementBook>()) achievements->LoadDefaultAchievement();
    itemsData = documents.GetItemsData().Read<ItemsData>().value_or(ItemsData());
    restaurantDatas = ReadRestaurants();
}

void DataController::LoadLocalData() {
    LoadConfiguration();
    std::optional<GameData> stored = file.Load<GameData>();
    if (!stored) return ResetData();
    gameData = std::move(*stored);
    gameData.UpdateGameData(itemsData, restaurantDatas);
}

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
    const bool isNewPlayer = GetLevelState(1, 1) == 0;
    if (isNewPlayer) currentChapter = 1;
    const std::string firstLevel = Scenes::Exists(kFirstPlayScene) ? kFirstPlayScene : GetGamePlayScene(1);
    if (auto* scenes = Find<SceneLoader>()) scenes->LoadScene(isNewPlayer ? firstLevel : kMainMenuScene, isNewPlayer);
}

bool DataController::SaveData(bool postData) {
    if (!IsLoaded()) return false;
    gameData.SaveTime = ToTicks(Clock::LocalNow());
    const bool written = file.Save(gameData);
    // Beside a save that could not be opened runs a fresh record, and that must not replace the cloud copy.
    if (auto* cloud = postData && file.IsWritable() ? Find<CloudSave>() : nullptr) cloud->PostData();
    return written;
}

bool DataController::SaveData(GameData record) {
    if (!IsLoaded()) LoadLocalData();
    gameData = std::move(record);
    gameData.UpdateGameData(itemsData, restaurantDatas);
    return file.Save(gameData);
}

void DataController::ResetData() {
    gameData = GameData::Fresh(itemsData, restaurantDatas);
    SaveData(false);
}

void DataController::ResetAllData() {
    if (StoredLoginType() != LoginType::Facebook) return;
    std::string userId = gameData.userID;
    gameData = GameData::Fresh(itemsData, restaurantDatas);
    SaveUserID(std::move(userId));
    SaveData(true);
    LoadData();
}

bool DataController::IsTester() const {
    return deviceIdData.CheckDeviceId(gameData.userID) || deviceIdData.CheckDeviceId(Device::Instance().UniqueId());
}

bool DataController::CheckVersion() const { return version.IsNewerThan(Device::Instance().AppVersion()); }

void DataController::OnApplicationQuit() {
    if (auto* notifications = IsLoaded() ? Find<NotificationsStartUp>() : nullptr) notifications->SetUpNotification();
}

}  // namespace zestora
