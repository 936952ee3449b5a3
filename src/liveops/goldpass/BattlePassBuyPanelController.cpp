/*
 * Offers the current pass with a summed preview of its paid rewards, and leads back to the pass
 * afterwards. VipTotals reads the rows held by BattlePassDataController, so the tables must be
 * loaded before Build. A finished purchase is granted and then leaves through OnHide, the same
 * exit as a plain close, where the menu's button opens the pass anew.
 */
#include "liveops/goldpass/BattlePassBuyPanelController.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "foundation/kit/Kit.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "liveops/goldpass/GoldPassButton.h"
#include "liveops/goldpass/GoldPassInfoPanel.h"
#include "store/purchase/OfferParts.h"
#include "store/purchase/PurchaseController.h"

namespace zestora {
namespace {

constexpr int kTotalsPerLine = 6;

// All that the paid track holds, kind by kind.
std::vector<RewardEntry> VipTotals() {
    std::vector<RewardEntry> totals;
    for (const BattlePassElementData& row : BattlePassDataController::Instance().Rows()) {
        const std::optional<RewardEntry> entry = row.VIP.Entry();
        if (!entry) continue;
        // Kinds are matched by itemId and keep the order of their first appearance: 100 gold, 5
        // rubies and 50 gold become 150 gold and 5 rubies.
        const auto total = std::ranges::find(totals, entry->itemId, &RewardEntry::itemId);
        if (total == totals.end()) {
            totals.push_back(*entry);
        } else {
            total->itemQuantity += entry->itemQuantity;
        }
    }
    return totals;
}

}  // namespace

void BattlePassBuyPanelController::OnHide() {
    // The callback looks the button up when it runs and captures nothing of this panel. Without a
    // button in the scene, the pass stays closed.
    Close([] {
        if (auto* button = Find<GoldPassButton>()) button->OnClickBPBtn();
    });
}

void BattlePassBuyPanelController::OnClickBuy() {
    const std::string product = BattlePassDataController::Instance().ProductId();
    PurchaseController::Instance().Buy(*this, product, [this, product] {
        // The grant must come before OnHide, because the reopened pass asks IsBought while it is
        // being built.
        BattlePassDataController::Instance().GrantProduct(product);
        Kit::Confetti();
        OnHide();
    });
}

// --- Layout

void BattlePassBuyPanelController::Build() {
    constexpr float kColumn = 246;
    closeSeconds = 0.15f;
    Node& body = Frame(Tr("goldpass_title"), {1560, 820}, Kit::Tone::Purple);
    Kit::Image(body, "rewards/poster", {-476, -18});
    Kit::Showcase(body, "rewards/ticket", {-476, 130}, 330);
    Kit::Sparkles(body, {-476, 40}, {380, 500});

    Kit::Label(body, Tr("goldpass_offer_text"), {kColumn, 246}, {900, 110}, Kit::Ink(38));
    Kit::Box(body, "kit/inset", {kColumn, 2}, {916, 340});
    Node& grid = Kit::Grid(body, {kColumn, 8}, kTotalsPerLine, {28, 36});
    float delay = 0;
    for (const RewardEntry& total : VipTotals()) Kit::PopIn(Kit::RewardIcon(grid, total, {}, 120), delay += 0.03f);

    const std::string product = BattlePassDataController::Instance().ProductId();
    AddBuyButton(body, "BuyGoldPass", product, {kColumn, -268}, [this] { OnClickBuy(); }, {420, 124}).SetPulsing(true);
    Kit::IconButton(
        body, "Info", Kit::Tone::Blue, "icons/info", {650, -268}, [] { SpawnPanel<GoldPassInfoPanel>(); }, 96);
}

}  // namespace zestora
