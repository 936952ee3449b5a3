/*
 * Runs the bank's button in the menu. Start asks PiggyBankSavings for the tier on offer, hides the
 * node if there is none, and otherwise starts Display, which redraws the button at intervals until
 * a purchase is recorded. A tap opens the offer that fits the bank's state, and a finished
 * purchase comes back through OnBuyPiggyBank. Only the tier is kept here; the savings are read
 * anew each time.
 */
#include "liveops/piggy/PiggyBankController.h"

#include "engine/scene/Find.h"
#include "foundation/data/ToolHelper.h"
#include "foundation/kit/Kit.h"
#include "foundation/ports/MenuHud.h"
#include "liveops/piggy/PiggyBankPanels.h"
#include "liveops/piggy/PiggyBankSavings.h"
#include "liveops/piggy/PiggyBreakShow.h"

namespace zestora {
namespace {

// Must stay above the 2.1 seconds after which PiggyBreakShow reveals the amount, or the panel
// would close before the player sees it.
constexpr double kBreakSeconds = 3.54;

}  // namespace

void PiggyBankController::Awake() {
    piggyBtn = &Kit::IconButton(
        GetNode(), "PiggyBank", Kit::Tone::Blue, "piggy/pig", {}, [this] { OnClickPiggyBtn(); }, 124);
    progress = &Kit::Bar(piggyBtn->Face(), {0, -62}, {124, 30}, Kit::Tone::Red);
}

// Usable only after Awake, which makes the button.
Node& PiggyBankController::Control() const { return piggyBtn->GetNode(); }

void PiggyBankController::Start() {
    const std::optional<PiggyBank> offered = PiggyBankSavings::StartUp();
    GetNode().SetActive(offered.has_value());
    if (!offered) return;
    tier = *offered;
    Run(Display());
}

Task PiggyBankController::Display() {
    const bool isFull = PiggyBankSavings::IsFull();
    while (!PiggyBankSavings::WasJustBought()) {
        const int secondsLeft = isFull ? PiggyBankSavings::FullSecondsLeft() : PiggyBankSavings::SecondsLeft();
        if (secondsLeft < 0) PiggyBankSavings::Respawn();
        Refresh();
        co_await Wait(isFull ? 1 : 2);
    }
    GetNode().SetActive(false);
}

void PiggyBankController::Refresh() {
    const int value = PiggyBankSavings::Value();
    const bool isFull = PiggyBankSavings::IsFull();
    piggyBtn->SetDot(value >= tier.minValue);
    piggyBtn->SetCaption(isFull ? ToolHelper::GetTextTime(PiggyBankSavings::FullSecondsLeft()) : "");
    // The casts keep the division from rounding down to zero: 30 of 120 gives a share of 0.25.
    progress->SetShare(static_cast<float>(value) / static_cast<float>(tier.maxValue)).GetNode().SetActive(!isFull);
}

void PiggyBankController::OnClickPiggyBtn() {
    const auto onBought = Guard([this](int rubies) { OnBuyPiggyBank(rubies); });
    if (PiggyBankSavings::IsFull())
        SpawnPanel<PiggyBankPanelFullController>(onBought);
    else
        SpawnPanel<PiggyBankPanelController>(tier, onBought);
}

void PiggyBankController::OnBuyPiggyBank(int rubies) {
    GetNode().SetActive(false);
    // The rubies are in the balance by now. The counter in the HUD hears of them only when the
    // show closes.
    SpawnPanel<PiggyBreakShow>(rubies, kBreakSeconds).onClosed.Connect(*this, [rubies] {
        if (auto* hud = Find<MenuHud>()) hud->IncreaseGem({}, rubies);
    });
}

}  // namespace zestora
