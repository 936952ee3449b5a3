// Draws one picture, or a plain colour.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/Graphic.h"

namespace zestora {

struct Picture;

class Sprite : public Graphic {
public:
    enum class Mode {
        Natural,  // at its own size, with its pivot on the node
        Fit,      // as large as fits the node's rectangle, centred
        Cover,    // as small as covers the node's rectangle, centred
        Stretch,  // over the node's rectangle; a nine-slice picture keeps its corners
    };
    enum class Fill { None, FromLeft, FromBottom, Radial };  // radial runs clockwise from the top

    explicit Sprite(std::string_view pictureName = {}, Mode drawMode = Mode::Natural);
    // Fills the node's rectangle.
    explicit Sprite(Color solidColor);

    // An empty name draws nothing.
    Sprite& Set(std::string_view pictureName);
    Sprite& Set(std::shared_ptr<const Picture> decoded);
    const std::string& PictureName() const { return name; }
    // What is drawn, in the node's own space.
    Rect Bounds() const;

    Mode mode = Mode::Natural;
    Color color;
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool additive = false;

private:
    void Draw(Painter& painter, const DrawState& state) override;

    std::string name;
    const Picture* picture = nullptr;
    std::shared_ptr<const Picture> owned;
    bool solid = false;
};

}  // namespace zestora
