/*
 * Spends the player's ice creams on customers and shows how many are left.
 * CanUseIceCreamToCustomer checks the stock, takes one and starts Deliver, which plays the flight,
 * refills the customer's patience and refreshes the badge that Awake built.
 */
#include "level/boosters/IceCreamItem.h"

#include "engine/anim/Tween.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "level/customers/CustomerController.h"
#include "level/hud/PropFactory.h"
#include "level/loop/GameController.h"
#include "level/loop/LevelReports.h"

namespace zestora {
namespace {

constexpr ItemType kIceCream = ItemType::IceCream;
constexpr float kSide = 104;
constexpr float kFlightSeconds = 0.5f;
// Half of the flight time, so at normal speed the patience is refilled while the ice cream is
// still on its way.
constexpr double kEffectDelay = 0.25;
const Vec3 kMouth{0, 1.5f, 0};

}  // namespace

void IceCreamItem::Awake() {
    Node& node = GetNode().Sized(kSide, kSide);
    Kit::Icon(node, "level/booster_seat", {0, 0}, kSide);
    Kit::Icon(node, ItemPicture(kIceCream), {0, 4}, 86);
    countBadge = &Kit::Icon(node, "kit/dot", {36, 44}, 54).GetNode();
    itemQuantity = &Kit::Label(*countBadge, {}, {0, 0}, {60, 44}, Kit::Outlined(28));
}

bool IceCreamItem::CanUseIceCreamToCustomer(CustomerController& customer) {
    DataController& data = DataController::Instance();
    if (isTut || !data.IsItemUnlocked(kIceCream) || data.GetItemQuantity(kIceCream) <= 0) return false;
    // One is taken before the flight starts, so a second customer who asks meanwhile is checked
    // against the reduced stock.
    data.UseItem(kIceCream, 1);
    data.SaveData(true);
    LevelReports::BoosterUsed(GameController::Instance().Level(), "IceCream");
    Run(Deliver(&customer));
    return true;
}

Task IceCreamItem::Deliver(CustomerController* customer) {
    // The badge stays hidden during the delivery, until ShowStock brings it back with the new
    // number.
    countBadge->SetActive(false);
    PlaySfx("sfx/booster");
    // The target is fixed at the start, so the flight and the sparkle do not follow a customer who
    // moves.
    const Vec3 target = customer->GetNode().WorldPosition() + kMouth;
    Node& prop =
        Kit::Icon(PropFactory::Instance().GetNode(), ItemPicture(kIceCream), GetNode().ViewPosition(), 120).GetNode();
    Animate(prop)
        .MoveTo(Vec2(target) * kPixelsPerUnit, kFlightSeconds, Ease::Linear)
        .Then([target] { PropFactory::Instance().Sparkle(target); })
        .ThenDestroy();
    co_await WaitReal(kEffectDelay);
    customer->OnIceCreamActive();
    ShowStock();
}

void IceCreamItem::ShowStock() {
    countBadge->SetActive(true);
    itemQuantity->Set(DataController::Instance().GetItemQuantity(kIceCream));
}

}  // namespace zestora
