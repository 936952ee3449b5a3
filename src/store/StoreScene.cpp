/*
 * Attaches the store's panel, offer controllers and buttons to a scene. AddStoreToScene must come
 * first, because AddStoreButtons reaches the offer controllers through Instance().
 */
#include "store/StoreScene.h"

#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "foundation/ports/MenuHud.h"
#include "store/offers/ChallengePackController.h"
#include "store/offers/PacksLogicController.h"
#include "store/offers/StarterPackController.h"
#include "store/promotion/HalvoAdsIcon.h"
#include "store/shop/ShopButton.h"
#include "store/shop/ShopController.h"
#include "store/videos/FreeRubyVideoRewards.h"
#include "store/videos/NoAdsBtnController.h"

namespace zestora {

void AddStoreToScene(Node& root) {
    KeepPanel<ShopController>(root);
    Node& offers = root.AddChild("Offers");
    offers.Add<StarterPackController>();
    offers.Add<ChallengePackController>();
}

void AddStoreButtons(Node& offersSlot, Node& storeSlot) {
    StarterPackController::Instance().AddMenuButton(offersSlot);
    // The rotating pack is made here as a button of its own, unlike its neighbours, whose
    // controllers already exist and add their buttons themselves.
    offersSlot.Make<PacksLogicController>("RotatingPack");
    ChallengePackController::Instance().AddMenuButtons(offersSlot);

    storeSlot.Make<ShopButton>("Shop");
    storeSlot.Make<FreeRubyVideoRewards>("FreeRubies");
    storeSlot.Make<NoAdsBtnController>("NoAds");
    // Made under the active scene's root and not in the slot, which it receives as an argument.
    Scenes::ActiveRoot().Make<HalvoAdsIcon>("CrossPromotion", storeSlot);
}

// The presence of a MenuHud is the whole test, so the answer follows the objects that exist at the
// moment of the call.
bool IsInMenu() { return Find<MenuHud>() != nullptr; }

}  // namespace zestora
