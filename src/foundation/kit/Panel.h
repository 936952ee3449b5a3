// Base of every pop-up: a dimmed backdrop and a body that appears and disappears in real time, its place on the
// panel stack, and no taps while it closes. docs/panels.md shows how to write one.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/kit/Style.h"
#include "foundation/kit/UIView.h"

namespace zestora {

class Panel : public UIView {
public:
    void OnShow() override { Open(); }
    // The back key and the close button.
    void OnHide() override { Close(); }
    // False from the first moment of closing.
    bool IsOpen() const override { return open && IsActive(); }
    // True until the closing motion is over.
    bool IsShown() const { return view->IsActive(); }

    // Goes on the stack, in front of every other panel, and plays "Appear". Does nothing when already open.
    void Open();
    // Leaves the stack and plays "Disappear"; `then` runs when that is over. False when the panel was not open, so
    // `if (!Close()) return;` lets a button act only once.
    bool Close(Callback then = {});
    // The same without the motion.
    bool CloseAtOnce();

    Signal<> onClosed;
    bool destroyOnClose = false;

protected:
    // Lay the panel out here; it is still hidden. Set the fields below here too.
    virtual void Build() {}

    // The wooden frame with its ribbon and a button named "Close". The cream inside reaches to 40 px from the edges
    // and the ribbon 60 px down from the top. Returns Body().
    Node& Frame(Phrase title, Vec2 size, Kit::Tone ribbon = Kit::Tone::Red);
    Node& FrameWithoutClose(Phrase title, Vec2 size, Kit::Tone ribbon = Kit::Tone::Red);
    Node& AddCloseButton(Vec2 at);
    Text& Title() const { return *title; }

    // Pops in and out around the middle of the screen.
    Node& Body() const { return *body; }
    // Fills the screen and only fades: for rays behind the body, or counters anchored to the edges.
    Node& Backdrop() const { return *backdrop; }
    // Hides the panel, or shows it again, while it keeps its place on the stack.
    void SetVisible(bool visible) { view->SetActive(visible); }
    // For as long as the panel waits for something, its controls do nothing.
    void LockInput(bool locked) { view->inputLocked = locked; }

    std::string openSound = "sfx/popup";
    std::string closeSound = "sfx/close";
    float closeSeconds = 0.2f;
    Color dim = Kit::kDim;
    bool stacked = true;  // false: the back key does not know the panel

private:
    void Awake() final;
    void MoveToFront();
    bool BeginClosing();
    void FinishClosing(const Callback& then);

    Node* view = nullptr;
    Node* backdrop = nullptr;
    Node* body = nullptr;
    Text* title = nullptr;
    bool open = false;
};

// A panel that stays in its scene, closed until OnShow().
template <class T, class... Args>
T& KeepPanel(Node& parent, Args&&... args) {
    return parent.Make<T>("Panel", std::forward<Args>(args)...);
}

// A panel that opens now in the active scene and is destroyed when it has closed.
template <class T, class... Args>
T& SpawnPanel(Args&&... args) {
    T& panel = KeepPanel<T>(Scenes::ActiveRoot(), std::forward<Args>(args)...);
    panel.destroyOnClose = true;
    panel.OnShow();
    return panel;
}

}  // namespace zestora
