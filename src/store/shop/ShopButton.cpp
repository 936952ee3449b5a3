/*
 * Puts a button on its node that opens the shop at the boosters, and lights its dot while the free
 * video is available and off cooldown.
 */
#include "store/shop/ShopButton.h"

#include "store/StoreButton.h"
#include "store/shop/ShopController.h"
#include "store/videos/RubyVideo.h"

namespace zestora {

void ShopButton::Awake() {
    button = &GetNode().Add<StoreButton>(Kit::Tone::Orange, "icons/shop",
                                         [] { ShopController::Instance().OpenShopPanel(ShopPage::Boosters); });
    button->SetCaption(Tr("shop_title"));
}

// Asked once, while the cooldown is read anew in each update.
void ShopButton::Start() { hasVideo = RubyVideo::IsAvailable(Placement::kShopRuby); }

void ShopButton::Update() { button->Control().SetDot(hasVideo && RubyVideo::CooldownLeft() == 0); }

}  // namespace zestora
