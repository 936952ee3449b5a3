/*
 * Finds baked pictures in the current engine's Atlases module and wraps decoded ones in a Picture
 * of their own. Get reports a miss, while Exists stays silent and so suits asking first.
 */
#include "engine/gfx/Pictures.h"

#include "engine/Engine.h"
#include "engine/gfx/Atlases.h"

namespace zestora::Pictures {

const Picture* Get(std::string_view name) {
    auto& atlases = Engine::Current().Module<Atlases>();
    const Picture* picture = atlases.Find(name);
    if (!picture) atlases.ReportMissing(name);
    return picture;
}

bool Exists(std::string_view name) { return Engine::Current().Module<Atlases>().Find(name) != nullptr; }

Rect Bounds(const Picture& picture) { return picture.bounds; }

Rect SolidBounds(const Picture& picture) { return picture.solid.value_or(picture.bounds); }

std::shared_ptr<const Picture> Decode(std::string_view bytes, std::string_view name) {
    auto image = Image::Decode(bytes, name);
    if (!image) return nullptr;
    auto picture = std::make_shared<Picture>();
    // One image pixel counts as one design pixel, and the default texture coordinates already span
    // the whole image.
    picture->bounds = Rect::Around({0, 0}, Vec2(image->width, image->height));
    picture->texture = std::make_shared<Texture>();
    picture->texture->image = std::move(*image);
    return picture;
}

}  // namespace zestora::Pictures
