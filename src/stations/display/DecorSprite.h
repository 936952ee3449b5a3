// A piece of decor, still or moving. Its picture may follow an upgrade of the main save, on event levels too.
#pragma once

#include "engine/scene/Component.h"
#include "stations/kitchen/KitchenData.h"

namespace zestora {

class DecorSprite : public Component {
public:
    explicit DecorSprite(KitchenDecor entry) : decor(std::move(entry)) {}

protected:
    const KitchenDecor decor;

private:
    void Awake() override;
    virtual int Level() const { return 1; }
};

// Follows an ingredient's level.
class IngredientSpriteController final : public DecorSprite {
public:
    using DecorSprite::DecorSprite;

private:
    int Level() const override;
};

// Follows a machine's level, as the rack or tray of a row of plates does.
class PlateSpriteController final : public DecorSprite {
public:
    using DecorSprite::DecorSprite;

private:
    int Level() const override;
};

}  // namespace zestora
