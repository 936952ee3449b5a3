/*
 * Builds the two purchase offers and carries a tap through to the payout. Both panels fix the ruby
 * amount when they are constructed, take their frame, pig, countdown and buy button from
 * BuildOffer, and then fill the right-hand column themselves. A tap on the buy button starts the
 * purchase, whose callback grants the amount through PiggyBankSavings, closes the panel and tells
 * whoever opened it.
 */
#include "liveops/piggy/PiggyBankPanels.h"

#include "engine/anim/Rig.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/data/ToolHelper.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "liveops/piggy/PiggyBankSavings.h"
#include "store/purchase/OfferParts.h"
#include "store/purchase/PurchaseController.h"

namespace zestora {
namespace {

const Vec2 kPigPlace{-400, -10};
constexpr float kRight = 300;  // the middle of the right-hand column
constexpr float kBarWidth = 660;

// The format drops whole days, so a new bank's full day would read as zero.
Phrase TimeText(int seconds) { return ToolHelper::GetTextTime(std::min(seconds, kSecondsPerDay - 1)); }

void AddPig(Node& body, const std::string& restingClip) {
    Kit::Rays(body, kPigPlace, 620, Color::Hex(0xffc94d));
    KitButton& button = Kit::BlankButton(body, "Pig", kPigPlace, {460, 380}, {}).SetSound("sfx/ruby");
    Rig& superPig = button.Face().AddChild("SuperPig", {0, -190}).Add<Rig>("piggy/bank").Play(restingClip);
    button.onClick = [&superPig] { superPig.Play("OnClick", false); };
    // A tap plays "OnClick" once, and its completion brings the resting clip back. The comparison
    // keeps the resting clip from being restarted by its own completion.
    superPig.onComplete.Connect(superPig, [&superPig, restingClip](const std::string& clip) {
        if (clip != restingClip) superPig.Play(restingClip);
    });
    Kit::Sparkles(body, kPigPlace, {480, 420});
}

void AddMark(Node& bar, float share, int rubies, const Phrase& caption) {
    // The bar is centred on x = 0, so shares from 0 to 1 run from -330 to 330. A mark for 30 of
    // 120 sits at 660 * (0.25 - 0.5) = -165.
    const float x = kBarWidth * (share - 0.5f);
    Kit::Amount(bar, "icons/ruby", std::to_string(rubies), {x, -56}, {170, 44}, Kit::Ink(34));
    Kit::Label(bar, caption, {x, 54}, {170, 36}, Kit::Ink(26));
}

}  // namespace

// --- Rules

PiggyBankOfferPanel::PiggyBankOfferPanel(OnBought whenBought)
    : rubies(PiggyBankSavings::Value()), onBought(std::move(whenBought)) {}

// The offer may run out while the store's sheet is open; the player still gets what the panel promised.
void PiggyBankOfferPanel::OnClickBuy() {
    PurchaseController& purchases = PurchaseController::Instance();
    // The callback holds its own copies of the amount and of onBought, because the panel may be
    // gone when it runs. Only the guarded close refers to the panel.
    purchases.Buy(purchases, PiggyBankSavings::ProductId(),
                  [promised = rubies, close = Guard([this] { CloseAtOnce(); }), show = onBought] {
                      // Pays the copied amount and not Value(), which falls to zero if the bank
                      // respawns while the purchase is under way.
                      PiggyBankSavings::Grant(promised);
                      close();
                      show(promised);
                  });
}

void PiggyBankPanelFullController::Update() {
    // The panel outlasts the second in which the countdown reads zero, and closes on the first
    // negative value. The offer for a filling bank has no such check and stays open.
    if (PiggyBankSavings::FullSecondsLeft() < 0) CloseAtOnce();
}

// --- Layout

KitButton& PiggyBankOfferPanel::BuildOffer(Phrase heading, const std::string& pigClip, int (*secondsLeft)()) {
    stacked = false;
    Node& frame = Frame(std::move(heading), {1540, 820}, Kit::Tone::Purple);
    AddPig(frame, pigClip);
    // The clock is passed in as a function, so each offer counts its own time: the bank's life
    // while it fills, the shorter window once it is full.
    Kit::Timer(frame, {kPigPlace.x + 10, -296}, secondsLeft, TimeText);
    Kit::IconButton(
        frame, "PiggyInfo", Kit::Tone::Blue, "icons/info", {-664, 290}, [this] { OnClickInfoBtn(); }, 84);
    AddRemoveAdsMark(frame, {kRight, -166}, 600);
    return AddBuyButton(frame, "BuyPiggyBank", PiggyBankSavings::ProductId(), {kRight, -270}, [this] { OnClickBuy(); },
                        {400, 124});
}

void PiggyBankOfferPanel::OnClickInfoBtn() {
    const Vec2 size{1440, 690};
    // One button spans the whole sheet, so a tap anywhere on it removes the help and leaves the
    // offer open.
    KitButton& infoPanel = Kit::BlankButton(Body(), "PiggyInfoPanel", {0, -14}, size, {});
    infoPanel.onClick = [&infoPanel] { infoPanel.GetNode().Destroy(); };
    Node& sheet = Kit::Box(infoPanel.Face(), "kit/sheet", {}, size).GetNode();
    const std::pair<const char*, Phrase> steps[] = {{"icons/trophy", Tr("piggy_info_win")},
                                                    {"piggy/pig", Tr("piggy_info_fill")},
                                                    {"icons/rubies_heap", Tr("piggy_info_break")}};
    // Columns stand at -450, 0 and 450. Cards 410 wide leave gaps of 40, and a fourth step would
    // need a new start and step width.
    float x = -450;
    for (const auto& [picture, text] : steps) {
        Kit::Card(sheet, {x, 24}, {410, 540});
        Kit::Icon(sheet, picture, {x, 140}, 240);
        Kit::Label(sheet, text, {x, -110}, {360, 220}, Kit::Ink(34));
        x += 450;
    }
    Kit::Label(sheet, Tr("piggy_info_close"), {0, -288}, {900, 44}, Kit::Ink(28));
    Kit::PopIn(sheet);
}

void PiggyBankPanelController::Build() {
    // A bank below minValue is still shown, but its buy button is unavailable and the advice names
    // the amount to reach. With a minValue of 60, 59 rubies are too few and 60 are enough.
    const bool canBuy = rubies >= tier.minValue;
    BuildOffer(Tr("piggy_title"), "idle", PiggyBankSavings::SecondsLeft).SetAvailable(canBuy).SetPulsing(canBuy);
    Kit::Amount(Body(), "icons/ruby", std::to_string(rubies), {kRight, 250}, {500, 110}, Kit::Outlined(88));
    const Phrase advice = canBuy ? Tr("piggy_can_break") : Tr("piggy_keep_filling", tier.minValue);
    Kit::Label(Body(), advice, {kRight, 130}, {720, 110}, Kit::Ink(34));

    Node& bar = Body().AddChild("PiggyBar", {kRight - 24, -34}).Sized(kBarWidth + 130, 170);
    const auto share = [this](int amount) { return static_cast<float>(amount) / static_cast<float>(tier.maxValue); };
    Kit::Bar(bar, {}, {kBarWidth + 10, 54}, Kit::Tone::Red).SetShare(share(rubies));
    // Uses the same formula as AddMark, so the marker stays in line with the number and caption
    // drawn for minValue.
    Kit::Icon(bar, "piggy/marker", {kBarWidth * (share(tier.minValue) - 0.5f), 0}, 72);
    AddMark(bar, share(tier.minValue), tier.minValue, Tr("piggy_mark_open"));
    AddMark(bar, 1, tier.maxValue, Tr("piggy_mark_full"));
}

// The win panel can show a full bank before the menu has started its window.
void PiggyBankPanelFullController::Build() {
    // Comes before the countdown is built, since FullSecondsLeft needs a stamp to count from;
    // without one, Update could close the panel at once. An existing stamp is kept, so opening the
    // panel again does not prolong the window.
    PiggyBankSavings::BeginFullWindow();
    BuildOffer(Tr("piggy_full_title"), "full", PiggyBankSavings::FullSecondsLeft).SetPulsing(true);
    Node& card = Kit::Box(Body(), "kit/card_gold", {kRight, 172}, {680, 270}).GetNode();
    Kit::Bob(Kit::Icon(card, "icons/rubies_heap", {-180, 0}, 230).GetNode(), 5);
    Kit::Label(card, std::to_string(rubies), {130, 0}, {360, 150}, Kit::Outlined(120));
    Kit::Label(Body(), Tr("piggy_full_text"), {kRight, -48}, {720, 130}, Kit::Ink(36));
}

}  // namespace zestora
