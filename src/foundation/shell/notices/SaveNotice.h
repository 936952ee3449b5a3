// Tells the player, for as long as saves fail, that progress is not being saved and why. It stays through every
// scene, over every panel and all but a video that takes the screen, always where no control is, takes no taps, and
// goes once a save succeeds.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "platform/storage/SaveBatch.h"

namespace zestora {

class Text;

class SaveNotice : public Component {
public:
    // A scene whose top is full of controls, or of its title, puts one on its root where the notice is clear of them:
    // the notice's centre goes to `position` from that anchor of the view.
    struct Spot : Component {
        Spot(Vec2 viewAnchor, Vec2 centre) : anchor(viewAnchor), position(centre) {}
        Vec2 anchor;
        Vec2 position;
    };
    // From the view's top: over its top bar, between the bar's first meter and its last, and above every panel's title
    // and Close button; or above a title screen's logo.
    static constexpr Vec2 kAtTheTop{0, -40};

private:
    void Awake() override;
    void Update() override;
    void Place();
    void Show(SaveFailure failure);
    void Hide();

    Node* banner = nullptr;
    Text* message = nullptr;
    SaveFailure shown = SaveFailure::None;
};

}  // namespace zestora
