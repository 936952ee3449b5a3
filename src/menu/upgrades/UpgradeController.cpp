/*
 * Runs an upgrade tab: it fills the shelves, keeps one button selected and repaints the card and
 * the markers every second. A tap on the card comes here, is checked against the item's current
 * phase, and changes the save through UpgradeItem. The display is then read back from the item, so
 * no separate state has to be kept in step with it. The selection must exist before any refresh,
 * because refreshing reads the current button. Subclasses join in through OnOpened,
 * OnDeliveryStarted and freeFinishItem, which waives the ruby price for one item.
 */
#include "menu/upgrades/UpgradeController.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/AudioController.h"
#include "menu/detail/DetailLook.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/upgrades/ItemDeliveredPanelController.h"
#include "menu/upgrades/UpgradeBtnController.h"
#include "menu/upgrades/UpgradeCard.h"
#include "menu/upgrades/UpgradeWithRubyPanel.h"
#include "platform/Device.h"
#include "store/ads/AdsController.h"
#include "store/shop/NeedRubyPanel.h"

namespace zestora {
namespace {

constexpr double kBeforeMachineCheer = 0.25;

void RefreshTabMarks() {
    if (auto* detail = Find<DetailPanelController>()) detail->UpdateNotiIcon();
}

}  // namespace

// --- The shelves

void UpgradeController::Awake() {
    // The shelves come first, because the card is hidden when they turn out to hold no buttons.
    StockShelves();
    card = &GetNode().AddChild("UpgradeCard", DetailLook::kCardCentre).Add<UpgradeCard>(*this);
    card->GetNode().SetActive(!buttons.empty());
}

// A few items stand large on two shelves, more of them smaller on three; beyond nine the shelves scroll.
void UpgradeController::StockShelves() {
    constexpr float kUnderAwning = 34;
    constexpr float kShelfFront = 46;
    constexpr float kShelvesInView = 3.35f;  // a fourth peeps in, to show that there is more
    ScrollView& shelves = DetailLook::AddCabinet(GetNode(), kind == UpgradeKind::Machine ? "machines" : "ingredients");
    const std::vector<UpgradeItem> items = UpgradeItems(kind);
    const int count = static_cast<int>(items.size());
    // Up to four items stand in two columns, and from five on there are three.
    const int columns = count <= 4 ? 2 : 3;
    // Rounds up, so that a last shelf that is only partly filled counts too: 7 items in 3 columns
    // give (7 + 2) / 3 = 3 rows. The cabinet has at least two shelves, however few the items.
    const int rows = std::max(2, (count + columns - 1) / columns);
    const Vec2 room = DetailLook::kShelfWindow - Vec2(24, kUnderAwning);
    // The height is shared among the rows, but among no more than 3.35 of them. Ten items make 4
    // rows, each 1/3.35 of the height, so the content outgrows the window and scrolls.
    const Vec2 pitch = room / Vec2(columns, std::min(static_cast<float>(rows), kShelvesInView));
    const Vec2 size = glm::min(pitch - Vec2(18, kShelfFront + 10), Vec2(300, pitch.x * 1.04f));
    shelves.SetLength(kUnderAwning + static_cast<float>(rows) * pitch.y);

    for (int row = 0; row < rows; ++row) {
        const float shelfY = kShelfFront - kUnderAwning - static_cast<float>(row + 1) * pitch.y;
        DetailLook::AddShelf(shelves.Content(), shelfY);
        // Falls to zero or below on a shelf that is there only to make up the two. With one item,
        // row 1 gets min(2, 1 - 2) = -1, and the inner loop does not run.
        const int onShelf = std::min(columns, count - row * columns);
        for (int column = 0; column < onShelf; ++column) {
            // Centres each shelf by its own number of items. Three stand at -1, 0 and 1 times the
            // pitch, and two left over on a last shelf at -0.5 and 0.5.
            const Vec2 at{static_cast<float>(2 * column + 1 - onShelf) / 2 * pitch.x, shelfY + size.y / 2 - 2};
            Node& place = shelves.Content().AddChild("Place", at).Sized(size);
            buttons.push_back(&place.Add<UpgradeBtnController>(*this, items[row * columns + column]));
        }
    }
}

void UpgradeController::Start() {
    // Without buttons nothing is selected, so neither the refresh loop nor the data listener may
    // start: both end in code that reads the current button.
    if (buttons.empty()) return;
    // Asked once, when the tab starts. Later changes of connection or ad supply do not alter the
    // offer while this tab exists.
    CanWatchAds = Device::Instance().IsReachable() && AdsController::Instance().CanWatchVideo(Placement::kDelivery);
    for (UpgradeBtnController* button : buttons) button->Init();
    // Must come before the loop and the listener below, since it sets the current button that they
    // rely on.
    OnSelectItem(FirstChoice());
    OnOpened();
    Run(RefreshEverySecond());
    // Any change of data, such as gold earned or spent, repaints at once instead of waiting for
    // the next second.
    DataController::Instance().onDataChange.Connect(*this, [this] { UpdateDisplayDeliveredTime(); });
}

// --- Selection

UpgradeBtnController& UpgradeController::FirstChoice() const {
    using Test = bool (*)(const UpgradeItem&);
    // Ordered by importance. Each test is tried on all the buttons before the next one, so a
    // delivery under way on the last shelf wins over an affordable item on the first.
    constexpr Test kPreferences[] = {
        [](const UpgradeItem& item) { return item.IsUpgrading(); },
        [](const UpgradeItem& item) { return item.IsRecommended(); },
        [](const UpgradeItem& item) { return item.Price() <= DataController::Instance().Gold(); },
        [](const UpgradeItem&) { return true; },
    };
    for (const Test suits : kPreferences) {
        for (UpgradeBtnController* button : buttons) {
            if (button->item.IsUnlocked() && suits(button->item)) return *button;
        }
    }
    // Reached only when every item is locked. The list must not be empty, which Start has checked.
    return *buttons.front();
}

const UpgradeItem* UpgradeController::Selected() const { return current ? &current->item : nullptr; }

void UpgradeController::OnSelectItem(UpgradeBtnController& button) {
    // The old button loses its focus before the new one gains it, so selecting the same button
    // again leaves it focused. OnClaimed uses this to redraw the item after its level has changed.
    if (current) current->SetFocused(false);
    current = &button;
    current->SetFocused(true);
    card->ShowItem(current->item);
    UpdateDisplayDeliveredTime();
    UpdateDisplayAdsBtn();
}

Task UpgradeController::RefreshEverySecond() {
    for (;;) {
        co_await Wait(1);
        // Flips once a second, so the blinking star is on for one second and off for the next.
        isLevelActive = !isLevelActive;
        UpdateDisplayDeliveredTime();
    }
}

void UpgradeController::UpdateDisplayDeliveredTime() {
    const UpgradeItem& item = current->item;
    // Remembers the seconds by which OnClickFinishBtn will price the finish, so the price does not
    // change between a refresh and the tap.
    if (item.IsUpgrading()) deliveredTime = item.RemainingSeconds();
    // While freeFinishItem is empty the comparison is false for every item, and the paid finish is
    // shown.
    card->ShowPhase(item, item == freeFinishItem);
    for (UpgradeBtnController* button : buttons) button->ShowMarkers(isLevelActive);
    RefreshTabMarks();
}

void UpgradeController::UpdateDisplayAdsBtn() {
    // Kept out of the refresh that runs every second, or the tracking call below would report the
    // same offer again and again. It runs on a selection and after a video.
    const bool offersVideo = CanWatchAds && !current->item.HasBeenSpedUp();
    card->ShowSpeedUp(offersVideo);
    if (offersVideo) FirebaseServiceController::Instance().TrackingAdsShow(Placement::kDelivery);
}

bool UpgradeController::IsSelectedIn(UpgradePhase phase) const { return current && current->item.Phase() == phase; }

// --- Paying

void UpgradeController::OnClickUpgrade() {
    if (!IsSelectedIn(UpgradePhase::Offered) || !current->item.IsUnlocked()) return;
    // A copy, because the ruby panel may call back after another button has been selected: the
    // payment must still count for this item.
    const UpgradeItem item = current->item;
    Kit::Burst(card->UpgradeButton().ViewPosition());
    DetailLook::Pop(card->UpgradeButton());
    PlaySfx("sfx/purchase");

    auto& data = DataController::Instance();
    const int price = item.Price();
    // When gold is short, nothing is spent here. The ruby panel takes over and is given OnPaid to
    // call.
    if (data.Gold() < price) {
        SpawnPanel<UpgradeWithRubyPanel>(item, Guard([this, item] { OnPaid(item); }));
        return;
    }
    // The gold is taken before StartDelivery saves, so that save holds both the payment and the
    // delivery.
    data.SetGold(data.Gold() - price);
    item.StartDelivery();
    FirebaseServiceController::Instance().TrackingSpendGold(item.SpendName(), price);
    OnPaid(item);
}

void UpgradeController::OnPaid(const UpgradeItem& item) {
    PlaySfx("sfx/truck");
    // The hook runs before the refresh, so if a subclass makes this item free to finish, the card
    // shows it straight away.
    OnDeliveryStarted(item);
    UpdateDisplayDeliveredTime();
    card->PauseTaps();
}

// --- Hurrying a delivery

void UpgradeController::OnClickSpeedUpBtn() {
    // One video for each delivery. The item is captured by value, since the selection may change
    // before the reward arrives, and HalveDelivery ignores an item that has been delivered by
    // then.
    if (!IsSelectedIn(UpgradePhase::Delivering) || current->item.HasBeenSpedUp()) return;
    AdsController::Instance().WatchVideo(*this, Placement::kDelivery, [this, item = current->item] {
        item.HalveDelivery();
        UpdateDisplayDeliveredTime();
        UpdateDisplayAdsBtn();
    });
}

void UpgradeController::OnClickFinishBtn() {
    if (!IsSelectedIn(UpgradePhase::Delivering)) {
        // It has arrived since the last refresh, so there is nothing to pay.
        OnClickClaim();
        return;
    }
    auto& data = DataController::Instance();
    const int price = FinishPrice(deliveredTime);
    if (data.Ruby() < price) {
        NeedRubyPanel::Spawn(price - data.Ruby());
        return;
    }
    data.SetRuby(data.Ruby() - price);
    // The rubies are taken and the delivery ended before the save, so both are kept together. The
    // claim opens only after that.
    current->item.FinishDelivery();
    data.SaveData(true);
    OnClickClaim();
    FirebaseServiceController::Instance().TrackingSpendRuby("finish.delivered", price);
}

void UpgradeController::OnClickFreeFinishBtn() {
    // An empty freeFinishItem equals no item, so this also stops a tap when nothing is free.
    // Clearing it before finishing makes the favour good for one use.
    if (!current || current->item != freeFinishItem) return;
    freeFinishItem.reset();
    current->item.FinishDelivery();
    OnClickClaim();
}

// --- Claiming

void UpgradeController::OnClickClaim() {
    // Opens nothing for an item that is not paid for, or while another parcel is open. The arrival
    // time is not tested here.
    if (!current || !current->item.IsUpgrading() || Find<ItemDeliveredPanelController>()) return;
    UpdateDisplayDeliveredTime();
    // The button is captured now, so OnClaimed returns to the item of this parcel whatever is
    // selected later.
    SpawnPanel<ItemDeliveredPanelController>(current->item, card->Picture().WorldPosition(),
                                             Guard([this, button = current] { OnClaimed(*button); }));
}

void UpgradeController::OnClaimed(UpgradeBtnController& claimed) {
    // A free finish that was not used lapses with the claim. Otherwise it would carry over to the
    // item's next delivery.
    if (claimed.item == freeFinishItem) freeFinishItem.reset();
    for (UpgradeBtnController* button : buttons) button->Init();
    OnSelectItem(claimed);
    card->PauseTaps();
    Kit::Burst(card->Picture().ViewPosition(), 1.6f);
    // The wait holds a reference to the button, which must therefore outlive it. Ingredients cheer
    // without delay.
    After(kind == UpgradeKind::Machine ? kBeforeMachineCheer : 0, [&claimed] {
        Kit::Burst(claimed.GetNode().ViewPosition());
        Kit::Bump(claimed.GetNode());
    });
}

}  // namespace zestora
