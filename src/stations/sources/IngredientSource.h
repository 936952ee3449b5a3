// A box, jar or tray of one ingredient. It is drawn at the ingredient's upgrade level, and hidden while that is locked.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class Sprite;

class IngredientSource : public Component {
public:
    IngredientSource(int ingredientId, std::string sourcePicture, bool isEventKitchen);

    // The tap. It does nothing while the ingredient is locked.
    void AddIngredient();
    // The hint hop.
    void Pulse();

    int IngredientId() const { return id; }
    bool IsUnlocked() const { return isIngredientUnlocked; }
    Rect Bounds() const;

private:
    void Awake() override;
    void ScaleIngredient();
    virtual void Give() = 0;

    int id;
    std::string picture;
    bool isEvent;
    bool isIngredientUnlocked = false;
    Sprite* sprite = nullptr;
    Vec2 originPosition{0, 0};
};

}  // namespace zestora
