/*
 * Builds the card once and then refills it from the selected item. Awake creates the parts for all
 * four phases side by side. After that UpgradeController calls ShowItem when the selection changes
 * and ShowPhase on every refresh, and ShowPhase switches between the parts. The card keeps no copy
 * of the item or its state, so what it shows is as fresh as the last call. Its buttons change
 * nothing themselves: each tap goes to the panel, which pays, updates the item and calls back into
 * the card.
 */
#include "menu/upgrades/UpgradeCard.h"

#include "foundation/data/DataController.h"
#include "foundation/data/ToolHelper.h"
#include "foundation/kit/Kit.h"
#include "menu/detail/DetailLook.h"
#include "menu/upgrades/UpgradeController.h"

namespace zestora {
namespace {

using DetailLook::kActionPlace;
using DetailLook::kActionSize;
using DetailLook::kCardWidth;

constexpr double kDoubleTapSeconds = 0.4;
constexpr float kRoadWidth = 600;
constexpr Color kShortOfGold = Color::Hex(0xff6b5a);
const Vec2 kPictureBox{300, 210};
const Vec2 kHalfActionSize{326, 116};

// One line of the card: what the item gives at its present level beside what it would give at the
// next.
struct Value {
    const char* picture;
    Phrase caption;
    Phrase now;
    Phrase upgraded;
};

// An ingredient has a single line, its gold value. A machine has its count and, if it takes time
// to work, its work time as well.
std::vector<Value> ValuesOf(const UpgradeItem& item) {
    const auto& data = DataController::Instance();
    if (!item.IsMachine()) {
        return {{"icons/coin", Tr("upgrade_value_gold"), std::to_string(data.GetIngredientValue(item.id)),
                 std::to_string(data.GetIngredientUpgradeValue(item.id))}};
    }
    std::vector<Value> values{{"icons/dish", Tr("upgrade_value_count"), std::to_string(data.GetMachineCount(item.id)),
                               std::to_string(data.GetNextLevelMachineCount(item.id))}};
    // A work time of 0 means there is nothing to compare, so such a machine keeps the count line
    // alone.
    if (const float seconds = data.GetMachineWorkTime(item.id, true); seconds != 0) {
        values.push_back({"icons/clock", Tr("upgrade_value_time"), Tr("upgrade_seconds", seconds),
                          Tr("upgrade_seconds", data.GetMachineNextLevelWorkTime(item.id))});
    }
    return values;
}

}  // namespace

// --- Layout

void UpgradeCard::Awake() {
    Node& card = GetNode();
    Kit::Rays(card, {0, 150}, 380, Kit::kYellow);
    Kit::Image(card, "detail/pedestal", {0, 56});
    // Picture, stars and values start as empty holders. ShowItem and ShowValues destroy and
    // rebuild their children, while the holders keep their places on the card.
    picture = &card.AddChild("Picture", {0, 156});
    Kit::Sparkles(card, {0, 160}, {380, 200});
    itemName = &Kit::Label(card, {}, {0, 312}, {kCardWidth - 80, 70}, Kit::Outlined(52, Align::Centre, Kit::kYellow));
    stars = &DetailLook::AddPlaque(card, {0, 14}, 148).Scaled(1.2f);
    values = &Kit::Column(card, {0, -90}, 6);
    BuildOffer();
    BuildDelivery();
    BuildEndings();
}

void UpgradeCard::BuildOffer() {
    Node& offer = *(upgradeBeforeObject = &GetNode().AddChild("Offer"));
    rewardExp = &Kit::Amount(offer, "icons/xp", {}, {-150, -202}, {280, 60}, Kit::Ink(36));
    deliveredTimeTotal = &Kit::Amount(offer, "detail/truck", {}, {130, -202}, {300, 76}, Kit::Ink(36));

    // The button is made with a blank face because the price on it needs a label of its own, whose
    // text and colour ShowPhase changes without rebuilding the button.
    upgradeBtn = &Kit::BlankButton(offer, "Upgrade", kActionPlace, {520, kActionSize.y}, [this] {
                      panel.OnClickUpgrade();
                  }).SetTone(Kit::Tone::Green);
    Node& face = upgradeBtn->Face();
    Kit::Label(face, Tr("upgrade"), {-106, 6}, {260, 90}, Kit::OnTone(Kit::Tone::Green, 44));
    Kit::Box(face, "kit/pill", {134, 6}, {204, 70});
    upgradePrice = &Kit::Amount(face, "icons/coin", {}, {132, 6}, {190, 54}, Kit::Outlined(38));
}

void UpgradeCard::BuildDelivery() {
    Node& delivery = *(upgradingObject = &GetNode().AddChild("Delivery"));
    progress = &Kit::Bar(delivery, {0, -208}, {kRoadWidth + 60, 52}, Kit::Tone::Blue);
    progressTruck = &delivery.AddChild("Truck", {0, -230});
    Kit::Bob(Kit::Image(*progressTruck, "detail/truck").GetNode().Scaled(0.85f), 1.5f, 0.3f);

    Node& buttons = Kit::Row(delivery, kActionPlace);
    speedUpBtn = &Kit::VideoButton(
        buttons, "SpeedUp", Tr("upgrade_halve"), {}, [this] { panel.OnClickSpeedUpBtn(); }, kHalfActionSize);
    // This button and the free one share the row, and ShowDelivery shows exactly one of them. The
    // video button beside them is governed separately, by ShowSpeedUp.
    finishBtn = &Kit::BlankButton(buttons, "Finish", {}, kHalfActionSize, [this] {
                     panel.OnClickFinishBtn();
                 }).SetTone(Kit::Tone::Green);
    Kit::Label(finishBtn->Face(), Tr("upgrade_finish"), {-58, 6}, {176, 84}, Kit::OnTone(Kit::Tone::Green, 40));
    finishCost = &Kit::Amount(finishBtn->Face(), "icons/ruby", {}, {88, 6}, {124, 56}, Kit::Outlined(40));
    freeFinishBtn = &Kit::TextButton(
                         buttons, "FreeFinish", Kit::Tone::Green, Tr("upgrade_finish_free"), {},
                         [this] { panel.OnClickFreeFinishBtn(); }, kHalfActionSize)
                         .SetPulsing(true);
}

void UpgradeCard::BuildEndings() {
    upgradeAfterObject = &GetNode().AddChild("Delivered");
    Kit::Amount(*upgradeAfterObject, "detail/truck", Tr("upgrade_delivered"), {0, -202}, {kCardWidth, 76},
                Kit::Ink(36, Align::Centre, Kit::kLeaf));
    Kit::TextButton(
        *upgradeAfterObject, "ClaimUpgrade", Kit::Tone::Green, Tr("claim"), kActionPlace,
        [this] { panel.OnClickClaim(); }, kActionSize)
        .SetIcon("icons/gift")
        .SetPulsing(true);

    maximumObject = &Kit::Box(GetNode(), "kit/card_gold", {0, -274}, {kCardWidth, 170}).GetNode();
    Kit::Amount(*maximumObject, "icons/crown", Tr("upgrade_maximum"), {0, 4}, {kCardWidth - 60, 110}, Kit::Ink(44));
}

// Valid only once Awake has run, since BuildOffer creates the button.
Node& UpgradeCard::UpgradeButton() const { return upgradeBtn->GetNode(); }

// --- Filling

void UpgradeCard::ShowItem(const UpgradeItem& item) {
    // Redraws what depends on the item and its level, but not on its phase. The caller has to
    // follow with ShowPhase, or the lower part still belongs to the item selected before.
    itemName->Set(item.Name());
    picture->DestroyChildren();
    item.AddPicture(*picture, item.Level(), kPictureBox);
    Kit::Bump(*picture);
    stars->DestroyChildren();
    DetailLook::AddStars(*stars, {0, 2}, kMaxUpgradeLevel, item.Level(), 42);
    ShowValues(item);
    DetailLook::Pop(UpgradeButton());
}

void UpgradeCard::ShowValues(const UpgradeItem& item) {
    values->DestroyChildren();
    for (const Value& value : ValuesOf(item)) {
        Node& line = Kit::Box(*values, "kit/pill_light", {}, {kCardWidth, 68}).GetNode();
        Kit::Icon(line, value.picture, {-296, 1}, 56);
        Kit::Label(line, value.caption, {-104, 0}, {300, 62}, Kit::Ink(32, Align::Left));
        // The last level has no next one to compare with, so the present value stands alone at the
        // right, without the arrow and the second number.
        if (item.Phase() == UpgradePhase::Maximum) {
            Kit::Label(line, value.now, {262, 0}, {120, 56}, Kit::Ink(38));
            continue;
        }
        Kit::Label(line, value.now, {104, 0}, {110, 56}, Kit::Ink(38));
        Kit::Image(line, "detail/better", {186, 0});
        Kit::Label(line, value.upgraded, {272, 0}, {110, 56}, Kit::Ink(38, Align::Centre, Kit::kLeaf));
    }
}

void UpgradeCard::ShowPhase(const UpgradeItem& item, bool isFinishFree) {
    // The phase is read once, so that exactly one of the four groups is active even if the
    // delivery ends during this call.
    const UpgradePhase phase = item.Phase();
    upgradeBeforeObject->SetActive(phase == UpgradePhase::Offered);
    upgradingObject->SetActive(phase == UpgradePhase::Delivering);
    upgradeAfterObject->SetActive(phase == UpgradePhase::Delivered);
    maximumObject->SetActive(phase == UpgradePhase::Maximum);

    if (phase == UpgradePhase::Delivering) ShowDelivery(item, isFinishFree);
    // Only an offer and a delivery have changing contents. The claim and the crown were completed
    // when they were built, so switching them on is enough.
    if (phase != UpgradePhase::Offered) return;
    rewardExp->SetText(fmt::format("+{}", item.RewardExp()));
    deliveredTimeTotal->SetText(ToolHelper::GetTextTime(item.DeliverySeconds()));
    upgradePrice->SetText(std::to_string(item.Price()));
    // The colour is set in both cases, because gold can pass the price in either direction while
    // the card is open. A price out of reach does not disable the button: the tap then leads to
    // paying with rubies.
    upgradePrice->Label().style.color = DataController::Instance().Gold() < item.Price() ? kShortOfGold : Color();
}

void UpgradeCard::ShowDelivery(const UpgradeItem& item, bool isFinishFree) {
    // The casts keep the fraction, which whole division would drop. With 30 of 120 seconds gone
    // the share is 0.25. Halving the remaining 90 seconds moves the start back by 45, so 75
    // seconds count as elapsed and the share jumps to 0.625.
    const float share = static_cast<float>(item.ElapsedSeconds()) / static_cast<float>(item.DeliverySeconds());
    progress->SetShare(share).Label().Set(ToolHelper::GetTextTime(item.RemainingSeconds()));
    // The truck runs 560 units centred on the card, less than the bar's 660, so it stays within
    // the bar's ends. A share of 0.25 puts it at -140 and a share of 0.625 at 70.
    progressTruck->position.x = (share - 0.5f) * (kRoadWidth - 40);
    // The time keeps out of the truck's way.
    progress->Label().GetNode().position.x = share < 0.5f ? 200 : -200;
    finishCost->SetText(std::to_string(FinishPrice(item.RemainingSeconds())));
    finishBtn->SetVisible(!isFinishFree);
    freeFinishBtn->SetVisible(isFinishFree);
}

void UpgradeCard::ShowSpeedUp(bool shown) { speedUpBtn->SetVisible(shown); }

void UpgradeCard::PauseTaps() {
    // Locks the whole card rather than one button, because the button that appears next depends on
    // the new phase. The controller calls this after a payment and after a claim.
    GetNode().inputLocked = true;
    AfterReal(kDoubleTapSeconds, [this] { GetNode().inputLocked = false; });
}

}  // namespace zestora
