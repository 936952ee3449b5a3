// Tells the player, for as long as saves fail, that progress is not being saved and why. It stays through every
// scene, always where no control is, takes no taps, and goes once a save succeeds.
#pragma once

#include "engine/scene/Component.h"
#include "platform/storage/SaveBatch.h"

namespace zestora {

class Text;

class SaveNotice : public Component {
public:
    // A scene whose top is full of controls puts one on its root, at a height where there are none.
    struct Spot : Component {
        explicit Spot(float centreFromTop) : fromTop(centreFromTop) {}
        float fromTop;
    };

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
