#include "engine/window/GlSurface.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace zestora {
namespace {

constexpr int kFramesPerSecond = 60;
// With vsync the cap runs slightly fast, so that it only matters where a driver claims vsync and does not wait.
constexpr double kVsyncSlack = 1.03;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

}  // namespace

GlSurface::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL falls back to a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

GlSurface::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlSurface::GlSurface(Kind kind, const std::string& title, glm::ivec2 size)
    : kind(kind), video(kind), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) Fail("no OpenGL window can be opened");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL cannot be started");
    hasVsync = kind == Kind::Desktop && SDL_GL_SetSwapInterval(1) == 0;
}

glm::ivec2 GlSurface::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void GlSurface::MakeCurrent() { SDL_GL_MakeCurrent(window.get(), context.get()); }

void GlSurface::Show() {
    SDL_GL_SwapWindow(window.get());
    if (kind == Kind::Offscreen) return;

    double rate = kFramesPerSecond;
    if (SDL_DisplayMode mode;
        hasVsync && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0) {
        rate = std::max(mode.refresh_rate, kFramesPerSecond) * kVsyncSlack;
    }
    const auto period = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(1 / rate));
    nextFrame = std::max(nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

}  // namespace zestora

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few kilobytes for good. Were it unloaded, they would be reported as leaks of nobody's.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
