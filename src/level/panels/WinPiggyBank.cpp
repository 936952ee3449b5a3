/*
 * Stores a win's rubies and then shows the outcome: a filling show that removes itself, or a
 * button for a full bank that stays. The savings change before anything is drawn, so the picture
 * matches the state after this win.
 */
#include "level/panels/WinPiggyBank.h"

#include "engine/anim/Tween.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "liveops/piggy/PiggyBankPanels.h"
#include "liveops/piggy/PiggyBankSavings.h"
#include "liveops/piggy/PiggyBreakShow.h"

namespace zestora {
namespace {

constexpr int kGemsShown = 5;
constexpr double kBreakSeconds = 4.24;
const Vec2 kBoxSize{250, 300};

Node& AddPiggy(Node& box) { return Kit::Icon(box, "piggy/pig", {0, 38}, 210).GetNode(); }

}  // namespace

Task WinPiggyBank::AddWinBonus() {
    const std::optional<int> bonus = PiggyBankSavings::AddWinBonus();
    if (!bonus) co_return;
    co_await Wait(0.4);

    // Tested after the bonus has gone in, so a win that fills the bank shows the full one straight
    // away. ShowFull is not awaited, and the caller goes on while its button stays.
    if (PiggyBankSavings::IsFull())
        ShowFull();
    else
        co_await ShowFilling(*bonus);
}

Task WinPiggyBank::ShowFilling(int bonus) {
    Node& box = Kit::Box(GetNode(), "kit/sheet", {0, 0}, kBoxSize).GetNode();
    Node& piggy = AddPiggy(box);
    Kit::Amount(box, "icons/ruby", fmt::format("+{}", bonus), {0, -92}, {210, 60});
    Kit::PopIn(box);
    co_await Wait(0.35);

    // Five rubies drop whatever the bonus is; the label gives the real number. They start 0.12
    // seconds apart and fall for 0.3, so the last lands early in the 2.2 second wait below, while
    // `piggy` still exists for its bump.
    for (int gem = 0; gem < kGemsShown; ++gem) {
        if (gem > 0) co_await Wait(0.12);
        PlaySfx("sfx/ruby");
        Node& ruby = Kit::Icon(box, "icons/ruby", {12, 290}, 56).GetNode();
        Animate(ruby).MoveTo({12, 90}, 0.3f, Ease::QuadIn).Then([&piggy] { Kit::Bump(piggy); }).ThenDestroy();
    }
    co_await Wait(2.2);
    Animate(box).ScaleTo(0, 0.15f, Ease::BackIn).ThenDestroy();
}

void WinPiggyBank::ShowFull() {
    KitButton& button = Kit::BlankButton(GetNode(), "FullPiggyBank", {0, 0}, kBoxSize, [this] {
        SpawnPanel<PiggyBankPanelFullController>(Guard([this](int rubies) { OnBuyPiggyBankInGame(rubies); }));
    });
    Kit::Box(button.Face(), "kit/card_gold", {0, 0}, kBoxSize);
    Kit::Sway(AddPiggy(button.Face()), 6, 0.9f);
    Kit::Tag(button.Face(), Tr("win_piggy_full"), {0, -96}, 200);
    Kit::PopIn(button.GetNode());
    PlaySfx("sfx/sparkle");
}

void WinPiggyBank::OnBuyPiggyBankInGame(int rubies) {
    // Removes the button first, so the bank that was just bought cannot be tapped again.
    GetNode().DestroyChildren();
    SpawnPanel<PiggyBreakShow>(rubies, kBreakSeconds);
}

}  // namespace zestora
