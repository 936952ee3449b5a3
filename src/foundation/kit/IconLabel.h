// An icon with a text beside it, centred together in the node's rectangle: a price, an amount, a button's face.
#pragma once

#include <string_view>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/kit/Style.h"

namespace zestora {

class IconLabel : public Graphic {
public:
    explicit IconLabel(TextStyle textStyle) : style(textStyle) {}

    // Either may be empty. The icon is as tall as the rectangle.
    IconLabel& SetIcon(std::string_view picture);
    IconLabel& SetText(Phrase text);
    Sprite& Icon() const { return *icon; }
    Text& Label() const { return *label; }

private:
    void Awake() override;
    void Pose() override;
    float IconWidth() const;

    TextStyle style;
    Sprite* icon = nullptr;
    Text* label = nullptr;
};

namespace Kit {

IconLabel& Amount(Node& parent, std::string_view picture, Phrase text, Vec2 at, Vec2 box = {240, 64},
                  const TextStyle& style = Outlined());

}  // namespace Kit

}  // namespace zestora
