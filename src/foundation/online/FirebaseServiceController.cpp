/*
 * Fetches the remote configuration shortly after the start, hands out configuration documents and
 * sends analytics events. Start leads to BeginFetch, whose fetch ends in OnFetchEnded; that
 * activates the new values, has the level data loaded and leaves the splash screen. The getters go
 * through Document, which pairs the remote text with the name of a packaged resource.
 * HasCompleteInitFirebase is set when the fetch ends, and until then event restaurants come from
 * the package alone.
 */
#include "foundation/online/FirebaseServiceController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/config/TextParts.h"
#include "foundation/shell/SceneController.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr double kStartDelay = 0.1;
constexpr const char* kCacheVersionKey = "firebase_cache_ver";
constexpr const char* kRateConfigKey = "rate_config";

// The character is taken as unsigned because std::tolower is undefined for negative values other
// than EOF, which bytes beyond ASCII can be where char is signed.
std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void TrackCurrency(const char* event, const char* currency, const std::string& item, int value) {
    using namespace StandardParameter;
    LogEvent(event, {{kCurrencyName, currency}, {kValue, value}, {kItemName, item}});
}

}  // namespace

void FirebaseServiceController::Start() {
    AfterReal(kStartDelay, [this] { BeginFetch(); });
}

void FirebaseServiceController::BeginFetch() {
    auto* remote = Find<RemoteConfig>();
    if (remote == nullptr) return;
    if (const std::string problem = remote->CheckDependencies(); !problem.empty()) {
        Log::Error("The remote configuration is not available: {}", problem);
        return;
    }
    const std::string& version = Device::Instance().AppVersion();
    // Runs once for each change of app version. The fallback "null" differs from a real version,
    // so a first run counts as a change too.
    if (Preferences::Instance().GetString(kCacheVersionKey, "null") != version) {
        remote->SetDefaults({});
        Preferences::Instance().SetString(kCacheVersionKey, version);
    }
    remote->Fetch(std::chrono::seconds(0), Guard([this](RemoteConfig::FetchResult result) { OnFetchEnded(result); }));
}

// The configuration is looked up again, since the answer comes later than the request; if it is
// gone, the fetch counts as failed. Level data and the change of scene follow in both cases, so a
// failed fetch does not hold the player on the splash screen.
void FirebaseServiceController::OnFetchEnded(RemoteConfig::FetchResult result) {
    auto* remote = Find<RemoteConfig>();
    HasCompleteInitFirebase = remote != nullptr && result != RemoteConfig::FetchResult::Failed;
    if (HasCompleteInitFirebase) {
        // Fetched values take effect only once activated, so this comes before the level data is
        // loaded.
        remote->Activate();
        Log::Debug("Fetch completed");
    }
    LevelDataController::Instance().FetchLevelData(HasCompleteInitFirebase);
    // A slow fetch finds the player further on, and must leave them there.
    if (Scenes::ActiveName() == kSplashScene) Scenes::Load(kLoginScene);
}

// The remote text is empty when there is no RemoteConfig. Without a resource the key names the
// packaged file too, so "item_config" serves as both.
ConfigDocument FirebaseServiceController::Document(const std::string& key, const std::string& resource) const {
    const auto* remote = Find<RemoteConfig>();
    return {key, remote ? remote->GetString(key) : std::string(), resource.empty() ? key : resource};
}

// Id 3 gives the key "res_config_3" and the resource "RestaurantsData/res_config_3".
ConfigDocument FirebaseServiceController::GetRestaurantData(int id) const {
    const std::string key = fmt::format("res_config_{}", id);
    return Document(key, "RestaurantsData/" + key);
}

// Uses the same keys as GetRestaurantData, and only the packaged folder differs. Until a fetch has
// ended well in this run, any text the remote configuration already holds is passed over.
ConfigDocument FirebaseServiceController::GetEventRestaurantData(int id) const {
    const std::string key = fmt::format("res_config_{}", id);
    const std::string resource = "Events/RestaurantsData/" + key;
    return HasCompleteInitFirebase ? Document(key, resource) : ConfigDocument::Packaged(resource);
}

ConfigDocument FirebaseServiceController::GetBattlePassLevelsData(int zone) const {
    const std::string key = fmt::format("GPLevel_{}", zone);
    return Document(key, "Events/GoldPass/" + key);
}

ConfigDocument FirebaseServiceController::GetBattlePassElementsData(int zone) const {
    const std::string key = fmt::format("GPElements_{}", zone);
    return Document(key, "Events/GoldPass/" + key);
}

// Remote text wins. Otherwise "level_2_5" is cut after its first underscore, "2_5" is read as the
// pair 2 and 5, and that packaged level is written back to JSON, so callers get text either way. A
// key without an underscore is parsed whole, because npos + 1 wraps to 0.
std::string FirebaseServiceController::GetLevelData(const std::string& key) const {
    if (std::string remote = Document(key).remoteText; !remote.empty()) return remote;
    const auto ids = ParseIntPair(key.substr(key.find('_') + 1));
    const auto level = ids ? LevelDataController::ReadPackagedLevel(ids->first, ids->second) : std::nullopt;
    return level ? ToJson(*level) : std::string();
}

// Tries the remote value, then the preference stored under the same key, then "1".
std::string FirebaseServiceController::GetRateConfig() const {
    const std::string remote = Document(kRateConfigKey).remoteText;
    return remote.empty() ? Preferences::Instance().GetString(kRateConfigKey, "1") : remote;
}

void FirebaseServiceController::TrackingEarnGold(const std::string& earnSource, int value) const {
    TrackCurrency(StandardEvent::kEarnVirtualCurrency, "gold", earnSource, value);
}

void FirebaseServiceController::TrackingSpendGold(const std::string& spentOn, int value) const {
    TrackCurrency(StandardEvent::kSpendVirtualCurrency, "gold", spentOn, value);
}

void FirebaseServiceController::TrackingEarnRuby(const std::string& earnSource, int value) const {
    TrackCurrency(StandardEvent::kEarnVirtualCurrency, "ruby", earnSource, value);
}

void FirebaseServiceController::TrackingSpendRuby(const std::string& spentOn, int value) const {
    TrackCurrency(StandardEvent::kSpendVirtualCurrency, "ruby", spentOn, value);
}

// Lower case makes "Shop" and "shop" count as one source in the reports; TrackingAdsViewed does
// the same, so the two events can be compared.
void FirebaseServiceController::TrackingAdsShow(const std::string& source) const {
    LogEvent("ads_show", {{"source", LowerCase(source)}});
}

void FirebaseServiceController::TrackingAdsViewed(const std::string& source) const {
    LogEvent("ads_viewed", {{"source", LowerCase(source)}});
}

// Any id other than kItalyChapter is reported as the barbecue event, so a further event needs its
// own case here.
void FirebaseServiceController::TrackingEvent(int eventId, const std::string& status) const {
    LogEvent(eventId == kItalyChapter ? "event_italy" : "event_bbq", {{"action", status}});
}

void FirebaseServiceController::TrackingIAPOnLevel(const std::string& packId, const std::string& level) const {
    LogEvent("iap_on_level", {{"source", packId}, {StandardParameter::kLevelName, level}});
}

void FirebaseServiceController::TrackingBooster(const std::string& boosterName, const std::string& levelName) const {
    LogEvent("booster_used", {{"source", boosterName}, {StandardParameter::kLevelName, levelName}});
}

void FirebaseServiceController::FASetUserProperty(const std::string& name, const std::string& property) const {
    SetUserProperty(name, property);
}

}  // namespace zestora
