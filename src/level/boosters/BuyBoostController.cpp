/*
 * Offers the toggle boosters during a level and keeps the icons in the top bar in step with the
 * active ones. Ticks made in a panel gather in activeItems through AddItem and RemoveItem, and
 * this code takes nothing from stock until OnContinue turns the ticks into active boosters.
 * DisplayActiveIcon then compares the active boosters with shownItems and adds the missing icons.
 * Init stops time, and confirming the panel starts it again.
 */
#include "level/boosters/BuyBoostController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "level/boosters/GamePlayBuyItemPanelController.h"
#include "level/boosters/GamePlayItemBtn.h"
#include "level/hud/ToppanelController.h"
#include "level/loop/GameController.h"
#include "level/loop/LevelReports.h"
#include "level/ports/KitchenStations.h"
#include "platform/Analytics.h"

namespace zestora {
namespace {

constexpr double kIntroductionDelay = 4;
constexpr float kIconStep = 72;

class BoostPanel : public Panel {
    void Build() override {
        Node& body = Frame(Tr("level_title", GameController::Instance().Level().id), {1000, 800}, Kit::Tone::Blue);
        Kit::Showcase(body, "level/rocket", {-250, 195}, 180);
        Kit::Label(body, Tr("boost_text"), {130, 195}, {520, 170}, Kit::Ink(40));
        AddGamePlayItemBtns(body, {0, -50});
        Kit::TextButton(body, "Continue", Kit::Tone::Green, Tr("continue"), {0, -272}, [this] { OnClickContinue(); });
    }

    // Hiding the panel counts as a confirmation too: the ticks are spent and time runs again.
    void OnHide() override { OnClickContinue(); }

    void OnClickContinue() {
        // When Close returns false the click ends here, so neither the ticks nor the time scale
        // are touched.
        if (!Close([] { BuyBoostController::Instance().OnBoostPanelClosed(); })) return;
        BuyBoostController::Instance().OnContinue();
        Time::SetScale(1);
    }
};

}  // namespace

Task BuyBoostController::Introduce() {
    co_await Wait(kIntroductionDelay);
    DisplayActiveIcon();
    if (!DataController::Instance().IsItemUnlocked(ItemType::Instant_Cook)) co_return;
    ToppanelController::Instance().ShowBoostBtn(true);
    co_await Wait(0.33);
    PlaySfx("sfx/sparkle");
}

void BuyBoostController::Init() {
    if (!GameController::Instance().CanInterrupt()) return;
    SpawnPanel<BoostPanel>();
    Time::SetScale(0);
}

void BuyBoostController::AddItem(ItemType item) {
    activeItems.push_back(item);
    ++addActiveAmount;
}

bool BuyBoostController::IsChosen(ItemType item) const { return std::ranges::count(activeItems, item) > 0; }

void BuyBoostController::OnContinue() {
    DataController& data = DataController::Instance();
    // The exchange empties activeItems before the loop, so a second call finds no ticks and takes
    // nothing more from stock.
    for (const ItemType item : std::exchange(activeItems, {})) {
        LogEvent("pause_panel", {{"boost", ItemId(item)}});
        LevelDataController::Instance().AddItem(item);
        data.UseItem(item, 1);
        data.SaveData(true);
        auto* stations = Find<KitchenStations>();
        if (item == ItemType::Anti_OverCook && stations != nullptr) stations->OnAntiOvercookActive();
    }
}

void BuyBoostController::OnClickOpenBuyItemPanel(ItemType item) { GamePlayBuyItemPanelController::Spawn(item); }

void BuyBoostController::OnBoostPanelClosed() {
    DisplayActiveIcon();
    // The count is read and cleared in one step, so the sound plays once for a batch of ticks, not
    // once per booster.
    if (std::exchange(addActiveAmount, 0) > 0) After(0.1, [] { PlaySfx("sfx/booster"); });
}

void BuyBoostController::DisplayActiveIcon() {
    for (const BoosterItem& booster : kToggleBoosters) {
        // A booster that already has its icon is passed over, so this can run repeatedly without a
        // second icon or a second report.
        const bool isShown = std::ranges::count(shownItems, booster.item) > 0;
        if (!isShown && LevelDataController::Instance().CheckItemActive(booster.item)) ShowIcon(booster.item);
    }
    if (shownItems.size() == kToggleBoosters.size()) ToppanelController::Instance().ShowBoostBtn(false);
}

void BuyBoostController::ShowIcon(ItemType item) {
    // The place comes from the number of icons already shown, so it must be worked out before
    // push_back: the first icon sits at 0, the second at 72, the third at 144.
    const Vec2 place{shownItems.size() * kIconStep, 0};
    Node& icon = Kit::Image(ToppanelController::Instance().BoosterShelf(), "level/booster_seat", place).GetNode();
    Kit::Icon(icon, ItemPicture(item), {0, 0}, 58);
    Kit::PopIn(icon);
    shownItems.push_back(item);

    const std::string name = DataController::Instance().GetItemName(item);
    LogEvent("item_used", {{"name", name}});
    LevelReports::BoosterUsed(GameController::Instance().Level(), name);
}

}  // namespace zestora
