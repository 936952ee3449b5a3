/*
 * Connects the starter offer's windows to a menu button and a panel. Start renews the window first
 * and then refreshes the button, since the refresh copies the sale that Update counts down. A
 * closing panel asks for the same refresh.
 */
#include "store/offers/StarterPackController.h"

#include "engine/core/Time.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "platform/Analytics.h"
#include "platform/Preferences.h"
#include "store/StoreButton.h"
#include "store/purchase/OfferParts.h"

namespace zestora {
namespace {

constexpr char kPicture[] = "shop/pack_starter";
constexpr double kTapInterval = 0.5;

std::string SaleTag() { return StarterOffer::Is90PercentSale() ? "90%" : "80%"; }

}  // namespace

// The variant and its window are fixed when the panel is made. A panel opened in the 80 % period
// keeps that product and countdown, even if the 90 % period begins meanwhile.
OfferTerms StarterPackPanelController::CurrentTerms() {
    return {.kind = OfferKind::Starter,
            .packId = StarterOffer::Is90PercentSale() ? StarterOffer::kProduct90 : StarterOffer::kProduct80,
            .oldPackId = StarterOffer::kFullPriceProduct,
            .title = Tr("pack_starter"),
            .description = Tr("pack_starter_description"),
            .picture = kPicture,
            .saleTag = SaleTag(),
            .secondsLeft = [sale = StarterOffer::Sale()] { return sale.SecondsLeft(); }};
}

void StarterPackPanelController::OnHide() {
    StarterPackController::Instance().CalculateTimeAndDisplay();
    OfferPanel::OnHide();
}

void StarterPackController::Start() {
    StarterOffer::Renew();
    CalculateTimeAndDisplay();
}

void StarterPackController::AddMenuButton(Node& slot) {
    starterPackBtn = &slot.Make<StoreButton>("StarterPack", Kit::Tone::Blue, kPicture, [this] { OnClickOpenPanel(); });
    starterPackBtn->GetNode().SetActive(false);
}

void StarterPackController::CalculateTimeAndDisplay() {
    // AddMenuButton may not have been called, and then there is nothing to show.
    if (!starterPackBtn) return;
    sale = StarterOffer::Sale();
    // Both tests are needed: for a player who has spent money, IsOn stays true through the second
    // period although their sale is over.
    starterPackBtn->GetNode().SetActive(CanDisplayPack() && sale.IsLive());
    starterPackBtn->SetBadge(SaleTag());
}

void StarterPackController::Update() {
    if (!starterPackBtn || !starterPackBtn->IsActive()) return;
    starterPackBtn->SetCaption(OfferTime(static_cast<int>(sale.SecondsLeft())));
    // Only hides the button after a purchase. A hidden one returns above, so it takes
    // CalculateTimeAndDisplay to show it again.
    starterPackBtn->GetNode().SetActive(!DataController::Instance().HasBuyStarterPack());
}

void StarterPackController::OnClickOpenPanel() {
    // Drops a second tap within half a second. The initial stamp of -1 lets a first tap at time 0
    // through, as 0 - (-1) is more than 0.5.
    if (Time::Now() - clickTimeStamp < kTapInterval) return;
    clickTimeStamp = Time::Now();
    OpenPackPanel();
}

StarterPackPanelController& StarterPackController::OpenPackPanel() {
    LogEvent("starter_pack", {{"open", 1}});
    // PacksLogicController reads this stamp to space out the automatic openings.
    Preferences::Instance().SetFloat(StarterOffer::kOpenedKey, static_cast<float>(UtcStamp()));
    return SpawnPanel<StarterPackPanelController>();
}

}  // namespace zestora
