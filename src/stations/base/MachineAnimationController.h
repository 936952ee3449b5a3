// Draws and animates one station from its kitchen entry. A body rig moves the machine's pictures, a food rig moves each
// portion, and steam, smoke or a pouring stream come with the state.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "stations/base/MachineStates.h"
#include "stations/kitchen/KitchenData.h"
#include "stations/kitchen/KitchenPictures.h"

namespace zestora {

class Particles;
class PortionView;
class Rig;
class Sprite;

class MachineAnimationController : public Component {
public:
    struct Skin {
        int bodyLevel = 1;
        int foodLevel = 1;
    };

    MachineAnimationController(std::string bodyPicture, StationLook stationLook, Skin levels);

    // Plays "idle", "lv1", "lv2" or "lv3", and shows the pictures and the effect of that state.
    void PlayAnimation(MachineStates state);
    void SetProgress(float progress);
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

    void LimitPortions(int count);
    // For an oven that bakes whole dishes: each is added once, and one of them is shown at a time.
    void AddDish(const std::vector<PlacedPicture>& pictures);
    void ShowDish(std::size_t index);

    MachineStates Shown() const { return shown; }
    Skin GetSkin() const { return skin; }
    // What the station covers when its food is done, around its node.
    Rect Bounds() const;

    float cookingSpeed = 1;
    bool loopsBodyWhileCooking = true;
    bool pausesBody = true;  // false where the body has an animation of its own, which runs on

private:
    struct Part {
        std::string picture;
        Sprite* sprite;
    };
    struct Effect {
        MachineStates state;
        Particles* particles;
    };

    void Awake() override;
    void SetPaused(bool paused);
    void AddPortion(Vec2 at);
    void AddStream(const PourStream& pour);
    void AddEffect(MachineStates state, std::string_view name);

    std::string picture;
    StationLook look;
    Skin skin;
    MachineStates shown = MachineStates::Standby;

    Rig* body = nullptr;
    std::vector<Part> parts;
    std::vector<Rig*> foodRigs;
    std::vector<PortionView*> portions;
    Node* dishes = nullptr;
    Node* stream = nullptr;
    std::vector<Effect> effects;
};

}  // namespace zestora
