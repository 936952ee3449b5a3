// The game's window, and the source of its input.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace zestora {

class GlSurface;

class Window {
public:
    // Throws std::runtime_error with one clear line when there is no display.
    Window(const std::string& title, glm::ivec2 size);
    ~Window();

    void SetIcon(const std::filesystem::path& file);
    glm::ivec2 PixelSize() const;
    bool IsMinimised() const;

    // Hands events to the running engine: input, size, pause and quit. Sleeps while minimised.
    void PumpEvents();

private:
    friend class Display;

    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    // From fractions of the window's width and height, y down.
    static Vec2 ToView(Vec2 fraction);

    std::unique_ptr<GlSurface> surface;
    std::vector<std::int64_t> fingers;  // the touches now down, by pointer number
    Vec2 mouse{0, 0};
};

}  // namespace zestora
