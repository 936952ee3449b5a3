/*
 * Offers the player a way to continue and hands the level exactly what was chosen. Build makes the
 * buttons that Start then fills, so it has to run first. Stock is read again on every data change,
 * and the whole display before every step of the offer rotation. Using an item, earning a video
 * and hiding the panel each call Close first and answer only if it succeeds, which keeps the
 * answer to one.
 */
#include "store/inlevel/BuyOrWatchAdsItemPanel.h"

#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/ports/RunningLevel.h"
#include "platform/Analytics.h"
#include "store/ads/AdsController.h"
#include "store/inlevel/GamePlayBuyRuby.h"
#include "store/inlevel/OfferRotation.h"

namespace zestora {

BuyOrWatchAdsItemPanel& BuyOrWatchAdsItemPanel::Spawn(ItemType item, bool canWatchAds, OnAnswer onAnswer) {
    auto& panel = SpawnPanel<BuyOrWatchAdsItemPanel>(item, canWatchAds, std::move(onAnswer));
    Time::SetScale(0);
    return panel;
}

BuyOrWatchAdsItemPanel::BuyOrWatchAdsItemPanel(ItemType item, bool canWatchAds, OnAnswer onAnswer)
    : itemId(item), terms(TermsOf(item)), isVideoLeft(canWatchAds), answer(std::move(onAnswer)) {}

BuyOrWatchAdsItemPanel::Terms BuyOrWatchAdsItemPanel::TermsOf(ItemType item) {
    // The last two numbers are the helpings for an item and for a video: 3 customers against 1, or
    // 30 seconds against 10.
    if (item == ItemType::Add_Customers) return {Tr("out_of_cus"), Tr("gp_item_add3cus"), Tr("gp_item_add1cus"), 3, 1};
    if (item == ItemType::Add_Seconds) return {Tr("time_out"), "+30s", "+10s", 30, 10};
    // A second chance adds neither customers nor seconds, so both amounts are 0 and both cards
    // share one description.
    const Phrase description = Tr("gp_item_second_chance_description");
    return {Tr("gp_item_second_chance"), description, description, 0, 0};
}

void BuyOrWatchAdsItemPanel::Start() {
    // The panel also works in a scene without a running level; the flag is then simply not set.
    if (auto* level = Find<RunningLevel>()) level->SetShowingAds(true);
    rotation = &GetNode().Add<OfferRotation>();
    rotation->onStep = [this] { UpdateDisplay(); };
    // A pack bought on the way may hold this very item, which then need not be paid for again.
    DataController::Instance().onDataChange.Connect(*this, [this] { UpdateStock(); });
    UpdateDisplay();
}

void BuyOrWatchAdsItemPanel::UpdateDisplay() {
    AdsController& ads = AdsController::Instance();
    UpdateStock();
    // The order of the test matters: with no video left for this level, OfferVideo is not called
    // and no offer is reported to analytics.
    freeItem->SetActive(isVideoLeft && ads.OfferVideo(Placement::kContinue));
    // Read after OfferVideo, because the quota may still include old views until the placement has
    // been judged.
    watchAds->SetCount(ads.GetRemainQuota(Placement::kContinue));
}

void BuyOrWatchAdsItemPanel::UpdateStock() {
    const int held = DataController::Instance().GetItemQuantity(itemId);
    // Both buttons sit at the same spot on the card, so the two conditions must never hold
    // together.
    buyItem->SetVisible(held == 0);
    useItem->SetVisible(held > 0).SetCount(held);
}

void BuyOrWatchAdsItemPanel::OnClickUseItem() {
    if (!Close()) return;
    DataController::Instance().UseItem(itemId, 1);
    // Saved before the answer goes out, so the item is already paid for when the level resumes.
    DataController::Instance().SaveData(true);
    answer({ContinueAnswer::Kind::Item, terms.amount});
}

void BuyOrWatchAdsItemPanel::OnClickBuyAndUseItem() {
    DataController& data = DataController::Instance();
    // Checked before any ruby is taken. The Close in OnClickUseItem would come too late, since a
    // panel already closed would have charged the player and given nothing.
    if (!IsOpen()) return;
    // Exactly 40 rubies are enough; with 39 the rotation opens an offer and this panel stays open
    // behind it.
    if (data.Ruby() < kRubyPrice) {
        rotation->ShowPackInGame();
        return;
    }
    FirebaseServiceController::Instance().TrackingSpendRuby("buy.item", kRubyPrice);
    data.SetRuby(data.Ruby() - kRubyPrice);
    OnClickUseItem();
}

void BuyOrWatchAdsItemPanel::OnClickWatchAds() {
    // The panel is passed as the owner, so the callback, which holds a bare pointer to it, ends
    // with it.
    AdsController::Instance().WatchVideo(*this, Placement::kContinue, [this] { OnEarnReward(); });
}

void BuyOrWatchAdsItemPanel::OnEarnReward() {
    if (!Close()) return;
    LogEvent("free_boost", {{"received", 1}});
    answer({ContinueAnswer::Kind::Video, terms.videoAmount});
    LogEvent("item_used", {{"name", DataController::Instance().GetItemName(itemId)}});
}

void BuyOrWatchAdsItemPanel::OnHide() {
    // The default answer is Declined with an amount of 0.
    if (Close()) answer({});
}

// --- Layout

void BuyOrWatchAdsItemPanel::Build() {
    const Vec2 buttonAt{0, -180};
    Node& body = Frame(terms.title, {1120, 830});
    Kit::Label(body, Tr("continue_question"), {0, 280}, {960, 70}, Kit::Ink(40));
    Node& row = Kit::Row(body, {0, -60}, 40);

    Node& paid = AddChoice(row, "shop/card_gold", terms.description, 240);
    useItem =
        &Kit::TextButton(paid, "UseItem", Kit::Tone::Green, Tr("continue_use"), buttonAt, [this] { OnClickUseItem(); });
    buyItem =
        &Kit::PriceButton(paid, "BuyItem", "icons/ruby", kRubyPrice, buttonAt, [this] { OnClickBuyAndUseItem(); });

    // This keeps the whole card, not just its button, so that UpdateDisplay can hide the video
    // choice in one piece.
    freeItem = &AddChoice(row, "shop/card_blue", terms.videoDescription, 190);
    watchAds = &Kit::VideoButton(*freeItem, "WatchVideo", Tr("free"), buttonAt, [this] { OnClickWatchAds(); });

    CounterPill& rubies = Kit::RubyCounter(Backdrop(), {}, 280);
    rubies.GetNode().Anchored(Anchor::TopRight, {-200, -70});
    rubies.AddPlus("MoreRubies", [] { SpawnPanel<GamePlayBuyRuby>(); });
}

Node& BuyOrWatchAdsItemPanel::AddChoice(Node& row, const char* card, Phrase description, float iconSide) {
    Node& choice = Kit::Box(row, card, {}, {460, 560}).GetNode();
    Kit::Showcase(choice, ItemPicture(itemId), {0, 124}, iconSide);
    Kit::Label(choice, std::move(description), {0, -52}, {400, 92}, Kit::Outlined(44));
    return choice;
}

}  // namespace zestora
