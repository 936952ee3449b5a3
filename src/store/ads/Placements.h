// The names of the ad placements. Each needs a setting in every player class of "player_classify_data".
#pragma once

namespace zestora::Placement {

inline constexpr char kShopRuby[] = "shopRewardRuby";
inline constexpr char kMenuRuby[] = "menuRewardRuby";
inline constexpr char kPopUpRuby[] = "freeRubyPopup";
inline constexpr char kMenuCoin[] = "menuRewardCoin";
inline constexpr char kNoInterstitial[] = "no_interstitial";
inline constexpr char kDoubleRuby[] = "x2Ruby";
inline constexpr char kDoubleWin[] = "x2Win";
inline constexpr char kDoubleDaily[] = "x2Daily";
inline constexpr char kDelivery[] = "itemDeliveredTime";
inline constexpr char kEnergy[] = "freeEnergy";
inline constexpr char kContinue[] = "continueLevel";
inline constexpr char kFreeGift[] = "freeGift";
inline constexpr const char* kQuestRefresh[] = {"quest_ads_1", "quest_ads_2", "quest_ads_3"};
inline constexpr char kDefault[] = "default";

}  // namespace zestora::Placement
