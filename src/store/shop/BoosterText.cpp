/*
 * Picks the text that describes a booster; an item not listed gets an empty Phrase, so a new
 * booster needs a case here as well as its text.
 */
#include "store/shop/BoosterText.h"

namespace zestora {

Phrase BoosterText(ItemType item) {
    switch (item) {
        case ItemType::Anti_OverCook: return Tr("booster_anti_overcook_text");
        case ItemType::Double_Coin: return Tr("booster_double_coin_text");
        case ItemType::Instant_Cook: return Tr("booster_instant_cook_text");
        case ItemType::AutoServe: return Tr("booster_auto_serve_text");
        case ItemType::Pudding: return Tr("booster_pudding_text");
        case ItemType::IceCream: return Tr("booster_ice_cream_text");
        default: return {};
    }
}

}  // namespace zestora
