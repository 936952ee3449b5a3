/*
 * Builds two booster pop-ups with a common presentation of picture, name and text. Each keeps a
 * callback and runs it only if Close returns true and the callback is not empty.
 */
#include "level/boosters/BoosterPopUps.h"

#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/kit/Kit.h"
#include "level/boosters/ItemBtnController.h"
#include "store/shop/BoosterText.h"

namespace zestora {
namespace {

const Vec2 kPopUpSize{920, 780};
constexpr float kButtonsY = -258;

void Present(Node& body, ItemType item) {
    Kit::Showcase(body, ItemPicture(item), {0, 150}, 250);
    Kit::Label(body, ItemName(item), {0, -30}, {780, 70}, Kit::Ink(52, Align::Centre, Kit::kAccent));
    Kit::Label(body, BoosterText(item), {0, -122}, {780, 100});
}

}  // namespace

void ItemHelperController::Build() {
    const bool isDoubleCoin = LevelDataController::Instance().GetRecommendItemId() == ItemType::Double_Coin;
    Node& body = Frame(Tr("booster_helper_title"), kPopUpSize, Kit::Tone::Blue);
    // Only two boosters can appear here: any recommendation other than Double_Coin presents
    // Anti_OverCook.
    Present(body, isDoubleCoin ? ItemType::Double_Coin : ItemType::Anti_OverCook);
    Kit::TextButton(body, "Continue", Kit::Tone::Orange, Tr("continue"), {-195, kButtonsY},
                    [this] { OnClickContinue(); });
    Kit::TextButton(body, "Equip", Kit::Tone::Green, Tr("booster_helper_show"), {195, kButtonsY},
                    [this] { OnClickEquipAndContinue(); });
}

void ItemHelperController::OnClickContinue() {
    if (Close() && play) play();
}

void ItemHelperController::OnClickEquipAndContinue() {
    // The hand is requested before the pop-up closes and play begins. If no buttons are found, the
    // level starts all the same.
    for (auto* button : FindAll<ItemBtnController>()) button->ShowHelperHandTutorial();
    OnClickContinue();
}

void UnlockItemPanelController::Build() {
    openSound = "sfx/unlock";
    closeSeconds = 0.1f;
    // This frame has no close button, but hiding the panel another way also ends in
    // OnClickContinue, through OnHide.
    Node& body = FrameWithoutClose(Tr("booster_unlocked_title"), kPopUpSize, Kit::Tone::Purple);
    Present(body, itemId);
    Kit::Sparkles(body, {0, 150}, {560, 260});
    Kit::TextButton(body, "Continue", Kit::Tone::Green, Tr("continue"), {0, kButtonsY}, [this] { OnClickContinue(); });
}

void UnlockItemPanelController::OnClickContinue() {
    // Both the button and OnHide lead here, so the result of Close decides whether the callback
    // runs.
    if (Close() && then) then();
}

}  // namespace zestora
