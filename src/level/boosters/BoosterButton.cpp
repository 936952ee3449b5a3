/*
 * Draws a booster's button and keeps it in step with the lock, the stock and the tick. Awake
 * builds all the parts once, and Refresh only switches them on and off, both from a loop and after
 * each tap. Subclasses supply IsTicked and OnClickUnlocked, so the choice itself lives with them.
 */
#include "level/boosters/BoosterButton.h"

#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/prompts/ItemMessagePanel.h"

namespace zestora {
namespace {

constexpr double kRefreshSeconds = 0.1;
const Vec2 kCorner{52, -52};

}  // namespace

void BoosterButton::Awake() {
    GetNode().Sized(kSide, kSide);
    Node& face = GetNode().Add<KitButton>([this] { OnClick(); }).SetSound("sfx/toggle").Face();
    plate = &Kit::Box(face, "kit/card_blue", {0, 0}, Vec2(kSide));
    boosterImage = &Kit::Icon(face, ItemPicture(itemId), {0, 2}, 112).GetNode();
    // The lock, tick, count and plus share one corner, so Refresh must show no more than one of
    // them.
    lock = &Kit::Icon(face, "icons/lock", kCorner, 64).GetNode();
    tick = &Kit::Icon(face, "icons/tick", kCorner, 64).GetNode();
    countBadge = &Kit::Box(face, "kit/pill", kCorner, {68, 52}).GetNode();
    itemCount = &Kit::Label(*countBadge, {}, {0, 0}, {62, 46}, Kit::Outlined(30));
    plusIcon = &Kit::Icon(face, "icons/booster_plus", kCorner, 56).GetNode();
    recommendTag = &face.AddChild("Recommended", {0, 72}).Scaled(0.9f);
    Kit::Tag(*recommendTag, Tr("booster_recommended"), {0, 0}, 164);
}

void BoosterButton::OnEnable() { Run(RefreshLoop()); }

// The stock changes behind the button's back, in the shop.
Task BoosterButton::RefreshLoop() {
    for (;;) {
        // Comes before the wait, so the first update is not held back by 0.1 seconds.
        Refresh();
        co_await WaitReal(kRefreshSeconds);
    }
}

void BoosterButton::Refresh() {
    const bool isUnlocked = IsUnlocked();
    // A tick outranks the lock: a ticked booster gets the green plate and no lock, even if it is
    // locked.
    const bool isTicked = IsTicked();
    const bool isOnOffer = isUnlocked && !isTicked;
    plate->Set(isTicked ? "kit/card_green" : isUnlocked ? "kit/card_blue" : "kit/card_grey");
    boosterImage->grey = !isUnlocked;
    lock->SetActive(!isUnlocked && !isTicked);
    tick->SetActive(isTicked);
    // Unlocked and not ticked, a stock of 3 shows the count, and a stock of 0 shows the plus
    // instead.
    countBadge->SetActive(isOnOffer && Quantity() > 0);
    plusIcon->SetActive(isOnOffer && Quantity() <= 0);
    itemCount->Set(Quantity());
    recommendTag->SetActive(isOnOffer && IsRecommended());
}

void BoosterButton::OnClick() {
    if (IsUnlocked())
        OnClickUnlocked();
    else
        ItemMessagePanel::Show(DataController::Instance().GetItemUnlockMessage(itemId));
    // Shows the tap's effect now and not at the loop's next round.
    Refresh();
}

bool BoosterButton::IsRecommended() const { return LevelDataController::Instance().GetRecommendItemId() == itemId; }

bool BoosterButton::IsUnlocked() const { return DataController::Instance().IsItemUnlocked(itemId); }

int BoosterButton::Quantity() const { return DataController::Instance().GetItemQuantity(itemId); }

}  // namespace zestora
