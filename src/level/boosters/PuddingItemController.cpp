/*
 * Runs the pudding button from the click to the end of the effect. With stock, a click starts
 * UsePudding; without, the game stops and the purchase panel opens, and its callback restarts time
 * and uses a pudding if there is one. UsePudding takes the unit, switches the effect on, waits and
 * switches it off, with canInteract false in between so that two effects cannot overlap.
 */
#include "level/boosters/PuddingItemController.h"

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "level/boosters/GamePlayBuyItemPanelController.h"
#include "level/customers/CustomerFactory.h"
#include "level/loop/GameController.h"
#include "level/loop/LevelReports.h"

namespace zestora {
namespace {

constexpr ItemType kPudding = ItemType::Pudding;
constexpr float kSide = 128;
const Vec2 kCorner{50, 54};

int Stock() { return DataController::Instance().GetItemQuantity(kPudding); }

}  // namespace

bool PuddingItemController::IsOffered() {
    DataController& data = DataController::Instance();
    if (!data.IsItemUnlocked(kPudding)) return false;
    const auto unlock = data.GetItemDataById(kPudding)->GetUnlockCondition();
    const LevelData& level = GameController::Instance().Level();
    // Holds only while the unlocking level has no positive state. If that is level 8 of the
    // current chapter, level 5 comes before the tutorial and needs the claimed gift, while level 8
    // itself does not.
    const bool isBeforeTutorial = data.GetLevelState(unlock.chapter, unlock.level) <= 0 &&
                                  level.chapter <= unlock.chapter && level.id < unlock.level;
    return !isBeforeTutorial || data.HasClaimFree(kPudding);
}

void PuddingItemController::Awake() {
    GetNode().Sized(kSide, kSide);
    Node& face = GetNode().Add<KitButton>([this] { OnClickPudding(); }).Face();
    Kit::Box(face, "kit/button_blue", {0, 0}, Vec2(kSide));
    timeLeft = &Kit::Image(face, "level/pudding_timer", {0, 5});
    timeLeft->fill = Sprite::Fill::Radial;
    timeLeft->fillAmount = 0;
    Kit::Icon(face, ItemPicture(kPudding), {0, 6}, 96);
    countBadge = &Kit::Icon(face, "kit/dot", kCorner, 58).GetNode();
    itemQuantity = &Kit::Label(*countBadge, {}, {0, 0}, {60, 44}, Kit::Outlined(30));
    plusSign = &Kit::Icon(face, "icons/booster_plus", kCorner, 56).GetNode();
}

void PuddingItemController::OnClickPudding() {
    GameController& game = GameController::Instance();
    if (!canInteract || game.isEndGame || !DataController::Instance().IsItemUnlocked(kPudding)) return;
    if (Stock() > 0) {
        Run(UsePudding());
        LevelReports::BoosterUsed(game.Level(), "Pudding");
    } else if (game.CanInterrupt()) {
        Time::SetScale(0);
        GamePlayBuyItemPanelController::Spawn(kPudding, Guard([this] { OnReturnFromBuyPanel(); }));
    }
}

void PuddingItemController::OnReturnFromBuyPanel() {
    // The callback comes bought or not, so time is restored in both cases and the stock decides
    // whether a pudding is used.
    Time::SetScale(1);
    if (Stock() > 0) Run(UsePudding());
}

Task PuddingItemController::UsePudding() {
    DataController::Instance().UseItem(kPudding, 1);
    DataController::Instance().SaveData(true);
    CustomerFactory::Instance().OnPuddingActive();
    GameController::Instance().isPuddingActive = true;
    // Must precede ShowStock, which hides both the number and the plus sign while this is false.
    canInteract = false;
    ShowStock();
    PlaySfx("sfx/freeze");
    Kit::Burst(GetNode().ViewPosition());
    // The ring and the wait below both count real seconds, so they end together and a stopped game
    // does not lengthen them. After 5 of the 10 seconds the ring is half full.
    Animate(timeLeft->GetNode()).Real().Value(1, 0, kItemDurationEffect, Ease::Linear, [this](float share) {
        timeLeft->fillAmount = share;
    });
    co_await WaitReal(kItemDurationEffect);

    canInteract = true;
    ShowStock();
    CustomerFactory::Instance().OnPuddingDeactive();
    GameController::Instance().isPuddingActive = false;
}

void PuddingItemController::ShowStock() {
    itemQuantity->Set(Stock());
    // While the button can be used, one of the two signs shows: the number with stock, the plus
    // sign without.
    countBadge->SetActive(canInteract && Stock() > 0);
    plusSign->SetActive(canInteract && Stock() <= 0);
}

}  // namespace zestora
