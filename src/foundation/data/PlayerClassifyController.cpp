/*
 * Works out the player's class on demand from a money value, or from the keys earned when that
 * value is zero, and passes level results on to the save that holds the tier. The money value and
 * a count of active days live in Preferences, outside the save. A purchase raises the value and
 * resets the count; Start advances the count and cuts the value once enough days have passed.
 * LoadData supplies the thresholds and the ad settings, and until it has run those of a default
 * PlayerClassifyData apply.
 */
#include "foundation/data/PlayerClassifyController.h"

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "foundation/config/TextParts.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/ports/StartUpPorts.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr const char* kMoneyValueKey = "user_iap_value";
constexpr const char* kActiveDateKey = "iap_active_date";

// The order matters: the classes are compared with >= and used as indexes into the configured
// lists.
enum PlayerClass { kNewcomer, kRegular, kVeteran, kSmallPayer, kMediumPayer, kBigPayer };

constexpr float kSmallPayerValue = 0.04f;
// Below kSmallPayerValue but not zero, so a lapsed payer leaves the paying classes and still
// differs from someone who never paid.
constexpr float kLapsedPayerValue = 0.01f;
constexpr int kDaysToSmallPayer = 8;
constexpr int kDaysToLapse = 16;

// Stores the count and today's date joined by an underscore. CountActiveDays splits at that sign,
// so the date format must not contain one.
void StoreActiveDays(int days) {
    Preferences::Instance().SetString(kActiveDateKey, fmt::format("{}_{}", days, FormatDateTime(Today())));
}

// The days on which the game has been started since the last purchase, today included.
int CountActiveDays() {
    // The key is first written by a purchase, so without one there is nothing to count.
    if (!Preferences::Instance().HasKey(kActiveDateKey)) return 0;
    const std::string stored = Preferences::Instance().GetString(kActiveDateKey);
    const auto parts = SplitText(stored, '_');
    const auto days = ParseInt(parts.front());
    const auto date = parts.size() > 1 ? ParseDateTime(parts[1]) : std::nullopt;
    if (!days || !date) {
        Log::Debug("Not Parse!!");
        return days.value_or(0);
    }
    // Further starts on the same day leave the count alone. Otherwise it grows by one however long
    // the break was: 4 days stored last week become 5 today.
    if (*date == Today()) return *days;
    StoreActiveDays(*days + 1);
    return *days + 1;
}

bool IsTierInPlay() { return DataController::Instance().currentChapter > 1; }

template <class T>
T ForClass(const std::vector<T>& entries, int playerClass) {
    // A list with fewer entries than there are classes gives a default value instead of reading
    // past its end.
    return playerClass < std::ssize(entries) ? entries[static_cast<std::size_t>(playerClass)] : T();
}

}  // namespace

void PlayerClassifyController::Start() { RefreshPlayerClassify(); }

void PlayerClassifyController::RefreshPlayerClassify() {
    // Comes before the money check because the call also advances the stored count.
    const int days = CountActiveDays();
    if (MoneyValue() <= 0) return;
    // The longer span is tested first, or the second branch would catch a big payer after 16 days
    // as well. A medium payer drops to 0.04 at day 8 and to 0.01 at day 16; a small payer is
    // untouched until day 16.
    if (days >= kDaysToLapse && GetPlayerClassifyLevel() >= kSmallPayer) {
        Preferences::Instance().SetFloat(kMoneyValueKey, kLapsedPayerValue);
    } else if (days >= kDaysToSmallPayer && GetPlayerClassifyLevel() >= kMediumPayer) {
        Preferences::Instance().SetFloat(kMoneyValueKey, kSmallPayerValue);
    }
}

void PlayerClassifyController::LoadData() {
    const ConfigDocument document = FirebaseServiceController::Instance().GetPlayerClassifyData();
    // An unreadable document gives the defaults. The data is in place before InitAds, so ad
    // settings asked for from there on follow it.
    playerClassifyData = document.Read<PlayerClassifyData>().value_or(PlayerClassifyData());
    if (auto* ads = Find<AdsStartUp>()) ads->InitAds();
}

// Tests from the highest class down, so the thresholds must rise with their index. Any other
// non-zero value, such as the 0.01 of a lapsed payer, ends as kNewcomer without a look at the
// keys.
int PlayerClassifyController::GetPlayerClassifyLevel() const {
    const float money = MoneyValue();
    if (money >= playerClassifyData.moneyThresholds[1]) return kBigPayer;
    if (money >= playerClassifyData.moneyThresholds[0]) return kMediumPayer;
    if (money >= kSmallPayerValue) return kSmallPayer;
    if (money != 0) return kNewcomer;
    const int keys = DataController::Instance().GetTotalKeyGranted();
    if (keys >= playerClassifyData.keyThresholds[1]) return kVeteran;
    return keys >= playerClassifyData.keyThresholds[0] ? kRegular : kNewcomer;
}

AdsSettings PlayerClassifyController::GetAdsSettings() const {
    return ForClass(playerClassifyData.adsSettingsCollection, GetPlayerClassifyLevel());
}

AdsFullCondition PlayerClassifyController::GetAdsFullCondition() const {
    return ForClass(playerClassifyData.adsFullConditions, GetPlayerClassifyLevel());
}

float PlayerClassifyController::MoneyValue() const { return Preferences::Instance().GetFloat(kMoneyValueKey); }

// The price is added to the value as decayed so far, not to a lifetime total: 0.04 plus a price of
// 5 gives 5.04.
void PlayerClassifyController::RecordPurchase(float price) {
    Preferences::Instance().SetFloat(kMoneyValueKey, MoneyValue() + price);
    StoreActiveDays(0);
}

void PlayerClassifyController::SaveGameResult(bool gameResult, bool isUseItem) {
    // The counters take in every result, the tier only those from restaurant 2 on.
    ++(gameResult ? winCount : loseCount);
    if (IsTierInPlay()) DataController::Instance().GetGameData().SaveGameResult(gameResult, isUseItem);
}

PlayerTier PlayerClassifyController::GetPlayerTier() const {
    return IsTierInPlay() ? DataController::Instance().GetGameData().playerTier : PlayerTier::Normal;
}

}  // namespace zestora
