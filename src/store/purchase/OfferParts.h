// The pieces that cards and panels of paid offers have in common.
#pragma once

#include <string>

#include "foundation/kit/Kit.h"

namespace zestora {

// Green, with the app store's price label.
KitButton& AddBuyButton(Node& parent, std::string name, const std::string& productId, Vec2 at, Callback onClick,
                        Vec2 size = Kit::kButtonSize);
// The price of another product, struck through.
void AddOldPrice(Node& parent, const std::string& productId, Vec2 at);
// Says that the purchase also removes the ads. It hides itself once they are gone.
Node& AddRemoveAdsMark(Node& parent, Vec2 at, float width);

// "2h 5m 3s", or "5m 3s" under an hour.
std::string OfferTime(int seconds);

}  // namespace zestora
