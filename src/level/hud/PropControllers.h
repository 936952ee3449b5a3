// The coins, hearts and dishes that customers give. One that the objective counts flies to the objective icon and
// bounces it; any other shows for a moment where it was given.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/config/LevelRules.h"

namespace zestora {

class Product;
class Sprite;
class Text;

class PropController : public Component {
protected:
    void Launch(ObjectiveKind kind, Vec3 position);

private:
    Task Fly(Vec2 target);
    Task Linger();
    void Dispose();
    virtual void ReturnToPool() = 0;
};

class CoinPropController final : public PropController {
public:
    void Init(int value, Vec3 position);

private:
    void Awake() override;
    void ReturnToPool() override;

    Sprite* coin = nullptr;
    Text* amount = nullptr;
};

class HeartPropController final : public PropController {
public:
    void Init(Vec3 position) { Launch(ObjectiveKind::Hearts, position); }

private:
    void Awake() override;
    void ReturnToPool() override;
};

class DishPropController final : public PropController {
public:
    void Init(int foodId, Vec3 position);

private:
    void ReturnToPool() override;

    Product* dish = nullptr;
};

}  // namespace zestora
