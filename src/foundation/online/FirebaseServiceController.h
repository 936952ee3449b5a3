// The game's gateway to the remote configuration and to analytics. It fetches the configuration at every start and
// moves on from the splash screen when that has ended.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/config/ConfigDocument.h"
#include "platform/RemoteConfig.h"

namespace zestora {

class FirebaseServiceController : public Component, public Singleton<FirebaseServiceController> {
public:
    bool HasCompleteInitFirebase = false;  // a fetch has ended well in this run

    // Read one with, for example, GetIAPPacksData().Read<Packs>().
    ConfigDocument GetRestaurantData(int id) const;
    ConfigDocument GetEventRestaurantData(int id) const;  // remote only once HasCompleteInitFirebase
    ConfigDocument GetItemsData() const { return Document("item_config"); }
    ConfigDocument GetIAPPacksData() const { return Document("iap_packs"); }
    ConfigDocument GetAchivement() const { return Document("achivement_datas", "achivement"); }
    ConfigDocument GetPlayerClassifyData() const { return Document("player_classify_data"); }
    ConfigDocument GetVersionApp() const { return Document("version_data"); }
    ConfigDocument GetExtraJobData() const { return Document("extrajob_data"); }
    ConfigDocument GetDeviceId() const { return Document("deviceid_data"); }
    ConfigDocument GetDailyRewardData() const { return Document("daily_reward_data"); }
    ConfigDocument GetBattlePassLevelsData(int zone) const;  // zones count from 1 here
    ConfigDocument GetBattlePassElementsData(int zone) const;
    ConfigDocument GetFreeGiftData() const { return Document("free_gift_data"); }
    ConfigDocument GetPiggyBankData() const { return ConfigDocument::Packaged("piggy_bank_data"); }
    std::string GetRateConfig() const;
    // The text of one level, for a key like "level_2_5"; empty when there is no such level.
    std::string GetLevelData(const std::string& key) const;
    std::string GetEventLevelData(const std::string& key) const { return GetLevelData(key); }

    void TrackingEarnGold(const std::string& earnSource, int value) const;
    void TrackingSpendGold(const std::string& spentOn, int value) const;
    void TrackingEarnRuby(const std::string& earnSource, int value) const;
    void TrackingSpendRuby(const std::string& spentOn, int value) const;
    void TrackingAdsShow(const std::string& source) const;
    void TrackingAdsViewed(const std::string& source) const;
    void TrackingEvent(int eventId, const std::string& status) const;
    void TrackingIAPOnLevel(const std::string& packId, const std::string& level) const;
    void TrackingBooster(const std::string& boosterName, const std::string& levelName) const;
    void FASetUserProperty(const std::string& name, const std::string& property) const;

private:
    void Start() override;
    void BeginFetch();
    void OnFetchEnded(RemoteConfig::FetchResult result);
    ConfigDocument Document(const std::string& key, const std::string& resource = {}) const;
};

}  // namespace zestora
