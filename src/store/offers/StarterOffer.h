// The windows of the starter pack. A window has an 80 % period and then a 90 % period, which only players who have
// spent nothing get to see. Windows follow one another until the pack is bought.
#pragma once

#include "store/offers/OfferWindow.h"

namespace zestora::StarterOffer {

inline constexpr char kProduct80[] = "com.pellix.zestora.starterpack";
inline constexpr char kProduct90[] = "com.pellix.zestora.starterpack90";
inline constexpr char kFullPriceProduct[] = "com.pellix.zestora.ruby3";
inline constexpr char kOpenedKey[] = "starter_pack_timestamp";

bool IsOn();
bool Is90PercentSale();
// Starts a new window when one is due.
void Renew();
// From the window's start to the end of the sale that applies now.
OfferWindow Sale();

}  // namespace zestora::StarterOffer
