// Something for OpenGL to draw on: a window on the desktop, or the same pixels with no display at all.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace zestora {

class GlSurface {
public:
    enum class Kind { Desktop, Offscreen };

    // Throws std::runtime_error with one clear line.
    GlSurface(Kind kind, const std::string& title, glm::ivec2 size);

    SDL_Window* Native() const { return window.get(); }
    glm::ivec2 PixelSize() const;
    void MakeCurrent();
    // Shows what was drawn. On the desktop it then waits until the next frame is due.
    void Show();

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    Kind kind;
    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool hasVsync = false;
    std::chrono::steady_clock::time_point nextFrame;
};

}  // namespace zestora
