/*
 * Draws a frame in two stages. Prepare chooses the atlas bake, collects the node tree and has each
 * graphic fill the painter. Render then gives the painter to the renderer, on the window's surface
 * or on an offscreen one made when first needed. Present and SaveShot run both stages, then show
 * the surface or read its pixels.
 */
#include "engine/gfx/Display.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Atlases.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/gl/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/window/GlSurface.h"
#include "engine/window/Window.h"

namespace zestora {

struct Display::Body {
    GlSurface* surface = nullptr;  // the window's, or `offscreen`
    std::unique_ptr<GlSurface> offscreen;
    // Declared after `offscreen` so that it is destroyed first, while its surface still exists.
    std::unique_ptr<Renderer> renderer;
    DrawList drawList;
    Painter painter;

    void Render() {
        Engine& engine = Engine::Current();
        // An offscreen surface keeps the size it was made with.
        if (!surface || (offscreen && offscreen->PixelSize() != engine.ScreenSize())) {
            renderer.reset();
            offscreen.reset();
            // If making the new surface throws, the next Render finds null here and tries again
            // instead of using a dead pointer.
            surface = nullptr;
            offscreen = std::make_unique<GlSurface>(GlSurface::Kind::Offscreen, "", engine.ScreenSize());
            surface = offscreen.get();
        }
        // The surface's context must be current before a Renderer is made or draws.
        surface->MakeCurrent();
        if (!renderer) renderer = std::make_unique<Renderer>();
        renderer->Draw(painter, engine.ScreenSize(), engine.Module<Atlases>().Scale());
    }
};

Display::Display(Window* window) : body(std::make_unique<Body>()) {
    if (window) body->surface = window->surface.get();
    // Countdowns and scores bring their digits one by one, and a new glyph costs more than a whole frame.
    Engine& engine = Engine::Current();
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        engine.Module<GlyphAtlas>().Find(engine.Module<Fonts>().Find(digit));
}

Display::~Display() = default;

FrameStats Display::Prepare() {
    Engine& engine = Engine::Current();
    // A screen 720 pixels high showing a view 1080 high gives 0.667. The bake is chosen before any
    // graphic is posed or drawn.
    const float density = static_cast<float>(engine.ScreenSize().y) / engine.ViewSize().y;
    engine.Module<Atlases>().ChooseScale(density);

    body->drawList.Collect(engine.Root());
    body->painter.Begin(engine.ViewSize(), density);
    for (const DrawList::Item* item : body->drawList.Items()) {
        // Set for each item, even when it has no clip, so that the last item's clip does not carry
        // over.
        body->painter.SetClip(item->state.clip);
        item->graphic->Draw(body->painter, item->state);
    }
    return {.drawCalls = static_cast<int>(body->painter.Batches().size())};
}

void Display::Present() {
    Prepare();
    body->Render();
    body->surface->Show();
}

bool Display::SaveShot(const std::filesystem::path& file) {
    try {
        Prepare();
        body->Render();
    } catch (const std::runtime_error& error) {
        Log::Error("Screenshot {} cannot be drawn: {}", file.string(), error.what());
        return false;
    }
    return body->renderer->ReadPixels(Engine::Current().ScreenSize()).SavePng(file);
}

}  // namespace zestora
