/*
 * Shows the two saves as cards side by side and passes the player's pick on. A click on a card
 * lands in OnClickToggle, which records the side and repaints both cards; the first pick also
 * unlocks the continue button. Continuing closes the panel and settles the merge through
 * DatabaseController. The saves are read only while the cards are being filled, so the click
 * handlers keep nothing but the side.
 */
#include "foundation/online/account/AccountAlert.h"

#include "foundation/kit/Kit.h"
#include "foundation/online/account/DatabaseController.h"

namespace zestora {
namespace {

const Vec2 kCardSize{560, 420};

struct CardLook {
    const char* name;
    const char* title;
    const char* picture;
    float x;
};

// Indexed by Side, so the order has to follow that enum: device first, cloud second. The places
// lie 600 apart and a card is 560 wide, which leaves a gap of 40.
constexpr std::array<CardLook, 2> kLooks{{{"KeepDevice", "account_device_progress", "account/device", -300},
                                          {"TakeCloud", "account_cloud_progress", "account/cloud", 300}}};

void AddAmount(Node& card, const char* icon, int amount, float y) {
    Node& pill = Kit::Box(card, "kit/pill", {140, y}, {220, 68}).GetNode();
    Kit::Icon(pill, icon, {-104, 2}, 86);
    TextStyle style = Kit::Outlined(36);
    style.wrap = false;
    Kit::Label(pill, std::to_string(amount), {20, 0}, {156, 56}, style);
}

}  // namespace

AccountAlert& AccountAlert::Spawn(const GameData& localData, const GameData& remoteData) {
    auto& alert = SpawnPanel<AccountAlert>();
    alert.AddCard(kDevice, localData);
    alert.AddCard(kCloud, remoteData);
    return alert;
}

void AccountAlert::OnClickToggle(Side side) {
    // This tests whether a pick has been made, not which one, so it must come before the
    // assignment below. Later changes of mind skip it.
    if (!chosen) continueBtn->SetAvailable(true).SetPulsing(true);
    chosen = side;
    // Both cards are repainted, so that moving the pick also clears the card that had it before.
    for (const Side each : {kDevice, kCloud}) {
        toggles[each].plate->Set(each == side ? "kit/card_green" : "kit/card_plain");
        toggles[each].tick->SetActive(each == side);
    }
    Kit::Bump(*toggles[side].tick);
}

void AccountAlert::OnClickContinue() {
    // An optional holding kDevice still counts as chosen, although that enumerator is 0. For
    // kDevice the argument is then false and the device's save stays; for kCloud it is true.
    if (chosen && Close()) DatabaseController::Instance().ProgressAfterLogin(chosen == kCloud);
}

void AccountAlert::Build() {
    stacked = false;
    Node& body = Frame(Tr("account_alert_title"), {1320, 880});
    Kit::Label(body, Tr("account_alert_text"), {0, 285}, {1160, 104}, Kit::Ink(34));
    continueBtn = &Kit::TextButton(body, "Continue", Kit::Tone::Green, Tr("continue"), {0, -316},
                                   [this] { OnClickContinue(); }, {420, 116})
                       .SetAvailable(false);
}

void AccountAlert::AddCard(Side side, const GameData& save) {
    const CardLook& look = kLooks[side];
    KitButton& button =
        Kit::BlankButton(Body(), look.name, {look.x, 10}, kCardSize, [this, side] { OnClickToggle(side); });
    Node& card = button.SetSound("sfx/toggle").Face();
    toggles[side].plate = &Kit::Box(card, "kit/card_plain", {}, kCardSize);
    Kit::Label(card, Tr(look.title), {0, 152}, {500, 60}, Kit::Ink(40));
    Kit::Glow(card, {-140, -5}, 330, Color());
    Kit::Bob(Kit::Icon(card, look.picture, {-140, -5}, 230).GetNode(), 5);
    AddAmount(card, "icons/coin", save.gold, 48);
    AddAmount(card, "icons/ruby", save.ruby, -56);
    Node& box = Kit::Icon(card, "kit/checkbox", {0, -190}, 88).GetNode();
    toggles[side].tick = &Kit::Icon(box, "icons/tick", {8, 10}, 100).GetNode().SetActive(false);
}

}  // namespace zestora
