/*
 * Makes the offer and keeps the two time stamps that pace it. CanDisplayNoAdsPanel weighs
 * progress, stamps and the count of interstitials, and marks the offer as made when it agrees.
 * Build stamps the showing and lays out two choices: a video, which ends in OnEarnReward, and the
 * shop.
 */
#include "store/videos/NoAdsPanelController.h"

#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Kit.h"
#include "platform/Preferences.h"
#include "store/ads/AdsController.h"
#include "store/shop/ShopController.h"
#include "store/videos/NoAdsBtnController.h"

namespace zestora {
namespace {

constexpr char kLastShownKey[] = "noads_panel_timestamp";
constexpr int kFirstLevel = 12;
constexpr double kRestAfterShowing = 6 * kSecondsPerHour;

// A stamp that was never written reads as 0, which gives a huge age, so a new player passes both
// waiting times.
double Age(const char* stampKey) { return UtcStamp() - Preferences::Instance().GetFloat(stampKey, 0); }

Node& AddChoice(Node& row, const char* card, const char* picture, Phrase length) {
    Node& choice = Kit::Box(row, card, {}, {440, 520}).GetNode();
    Kit::Showcase(choice, picture, {0, 30}, 250);
    Kit::Label(choice, std::move(length), {0, 200}, {380, 70}, Kit::Outlined(48));
    return choice;
}

}  // namespace

// A true answer also sets the flag that makes later calls answer false, so call it only when the
// panel will really be opened. The flag is set after the last test, so a refusal does not use up
// the offer.
bool NoAdsPanelController::CanDisplayNoAdsPanel() {
    DataController& data = DataController::Instance();
    const std::optional<LevelData>& passed = LevelDataController::Instance().lastestPassedLevel;
    const int interstitials = AdsController::Instance().InterstitialDisplayedCount();
    if (passed && passed->chapter == 1 && passed->id < kFirstLevel) return false;
    if (data.RemoveAds() || data.GetGameData().canShowRemoveAds == 1) return false;
    if (Age(kLastVideoKey) <= kSecondsPerDay || Age(kLastShownKey) < kRestAfterShowing) return false;
    // Passes at 2, 4 or 6 interstitials, but not at 0 or 3.
    if (interstitials == 0 || interstitials % 2 != 0) return false;
    data.GetGameData().canShowRemoveAds = 1;
    return true;
}

void NoAdsPanelController::OnClickVideoAds() {
    AdsController::Instance().WatchVideo(*this, Placement::kNoInterstitial, [this] { OnEarnReward(); });
}

// The recorded view is what keeps the interstitials away.
void NoAdsPanelController::OnEarnReward() {
    Preferences::Instance().SetFloat(kLastVideoKey, static_cast<float>(UtcStamp()));
    if (auto* button = Find<NoAdsBtnController>()) button->OnHide();
    Kit::Confetti();
    Close();
}

// The shop opens only if this panel agrees to close.
void NoAdsPanelController::OnClickBuyNoInterstitialAds() {
    if (Close()) ShopController::Instance().OnClickRubyPanel();
}

void NoAdsPanelController::Build() {
    AdsController& ads = AdsController::Instance();
    Preferences::Instance().SetFloat(kLastShownKey, static_cast<float>(UtcStamp()));

    Node& body = Frame(Tr("shop_remove_ads"), {1080, 800});
    Kit::Label(body, Tr("no_ads_text"), {0, 262}, {940, 80}, Kit::Ink(36));
    Node& row = Kit::Row(body, {0, -62}, 40);
    // The division drops a started hour: a cooldown of 5400 seconds is announced as 1 hour.
    const int hours = ads.GetAdsSettingByName(Placement::kNoInterstitial).adsCooldown / kSecondsPerHour;
    Node& forVideo = AddChoice(row, "shop/card_blue", "shop/no_ads", Tr("no_ads_for_hours", hours));
    Kit::VideoButton(forVideo, "WatchNoAdsVideo", Tr("shop_watch_video"), {0, -166}, [this] {
        OnClickVideoAds();
    }).SetAvailable(ads.OfferVideo(Placement::kNoInterstitial));
    Node& forMoney = AddChoice(row, "shop/card_gold", "shop/rubies_5", Tr("no_ads_for_ever"));
    Kit::TextButton(forMoney, "BuyNoAds", Kit::Tone::Green, Tr("need_ruby_buy"), {0, -166},
                    [this] { OnClickBuyNoInterstitialAds(); });
}

}  // namespace zestora
