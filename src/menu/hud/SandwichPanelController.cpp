/*
 * Builds the side menu and keeps its dots up to date. Add puts a button on the tray and stretches
 * the board, while the menu button rolls the tray open or shut. One TapGuard serves the toggle and
 * the entries, so a tap accepted by one can hold off the other. A task asks the rows for news and
 * sets their dots.
 */
#include "menu/hud/SandwichPanelController.h"

#include "engine/anim/Tween.h"
#include "foundation/kit/Kit.h"

namespace zestora {
namespace {

constexpr double kToggleGuard = 0.15;
constexpr double kDotInterval = 0.25;
constexpr float kBoardWidth = 270;
constexpr float kRowPitch = 176;
constexpr float kBoardPadding = 40;
// Full width and no height, so the tray unrolls downwards.
constexpr Vec2 kRolledUp{1, 0};

}  // namespace

void SandwichPanelController::Awake() {
    Node& corner = GetNode().Anchored(Anchor::TopRight, {-80, -66});
    tray = &corner.AddChild("SideMenuTray", {-66, -58}).SetActive(false);
    tray->scale = kRolledUp;
    board = &Kit::Box(*tray, "kit/frame", {}, {}).GetNode();
    board->Add<TapTarget>();
    sandwichBtn =
        &Kit::IconButton(corner, "SideMenu", Kit::Tone::Orange, "icons/menu", {}, [this] { OnClickSandwichBtn(); });
}

void SandwichPanelController::Add(Entry entry) {
    // Uses the number of rows before this one: the first button sits at -117.44 and the second at
    // -293.44.
    const Vec2 at{0, -kBoardPadding - kRowPitch * (rows.size() + 0.44f)};
    const auto onClick = [this, open = entry.open, seconds = entry.tapGuard] {
        if (guard.Accept(seconds)) open();
    };
    KitButton& button = Kit::IconButton(*tray, entry.name, Kit::Tone::Blue, entry.picture, at, onClick, 124);
    rows.push_back({&button.SetCaption(entry.caption), std::move(entry.hasNews)});

    // Counted after the push, so two rows give 432. Centring the board at half that height keeps
    // its top edge still as it grows.
    const float height = kRowPitch * rows.size() + 2 * kBoardPadding;
    board->At(0, -height / 2).Sized(kBoardWidth, height);
}

void SandwichPanelController::OnClickSandwichBtn() {
    if (!guard.Accept(kToggleGuard)) return;
    isSandwichOpen = !isSandwichOpen;
    // Locked as soon as closing starts, so entries take no taps while they roll up.
    tray->SetActive(true).inputLocked = !isSandwichOpen;
    Tween& motion = Animate(*tray, "roll");
    if (isSandwichOpen) {
        motion.ScaleTo(1, 0.25f, Ease::BackOut);
    } else {
        motion.ScaleTo(kRolledUp, 0.15f, Ease::QuadIn).Then([this] { tray->SetActive(false); });
    }
}

Task SandwichPanelController::DisplaySanwichNotify() {
    for (;;) {
        bool anyNews = false;
        for (const Row& row : rows) {
            const bool news = row.hasNews();
            row.button->SetDot(news);
            anyNews |= news;
        }
        sandwichBtn->SetDot(anyNews);
        co_await WaitReal(kDotInterval);
    }
}

}  // namespace zestora
