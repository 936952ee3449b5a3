// The coins, hearts and dishes that customers give. One that the objective counts flies to the objective icon and
// bounces it; any other shows for a moment where it was given.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/config/LevelRules.h"

namespace zestora {

class Sprite;
class Text;

// Its node is at the middle of the view, in front of the top bar.
class PropFactory : public Component, public Singleton<PropFactory> {
public:
    void SpawnCoin(int value, Vec3 position);
    void SpawnHeart(Vec3 position);
    void SpawnDish(Vec3 position);
    // Marks the place where a dish was taken.
    void Sparkle(Vec3 position);

private:
    struct Prop {
        Node* node;
        Sprite* picture;
        Text* amount;
    };

    Prop Spawn(ObjectiveKind kind, std::string_view picture, Vec3 position);
    Task Fly(Prop prop, Vec2 target);
    Task Linger(Prop prop);
    void Dispose(Prop prop);

    std::vector<Prop> pool;
};

}  // namespace zestora
