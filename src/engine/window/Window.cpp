/*
 * Turns SDL's event queue into calls on the engine and Input. PumpEvents drains the queue into
 * Handle, which deals with quit, pause, text and Escape itself, gives key presses to HandleKey and
 * leaves the rest to HandlePointer, which passes touches on to HandleFinger. Pointer positions
 * travel as fractions of the window until ToView maps them, so window units and drawable pixels
 * need not agree. The handlers reach the engine through Engine::Current(), so one must be running
 * before events are pumped.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/gfx/Image.h"
#include "engine/input/Input.h"
#include "engine/window/GlSurface.h"

namespace zestora {
namespace {

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;
constexpr int kMousePointer = 0;
constexpr int kFirstFingerPointer = 1;
// Marks a free slot in `fingers`.
constexpr std::int64_t kNoFinger = INT64_MIN;

}  // namespace

// The hints come before the surface, because its constructor starts SDL's video and opens the
// window.
Window::Window(const std::string& title, glm::ivec2 size) {
    // Touches are pointers of their own and must not arrive a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    surface = std::make_unique<GlSurface>(GlSurface::Kind::Desktop, title, size);
    SDL_SetWindowMinimumSize(surface->Native(), kMinWidth, kMinHeight);
}

Window::~Window() = default;

void Window::SetIcon(const std::filesystem::path& file) {
    auto image = Image::Load(file);
    if (!image) return;
    // The surface borrows the image's pixels without copying them, so `image` must live until the
    // icon is set and the surface freed.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height, Image::kChannels * 8,
                                           image->width * Image::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(surface->Native(), icon);
    SDL_FreeSurface(icon);
}

glm::ivec2 Window::PixelSize() const { return surface->PixelSize(); }

bool Window::IsMinimised() const { return SDL_GetWindowFlags(surface->Native()) & SDL_WINDOW_MINIMIZED; }

void Window::PumpEvents() {
    Engine& engine = Engine::Current();
    // Compared first, so that SDL is told only when the wish changes and not on every pump.
    if (Input::WantsTyping() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::WantsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    // SDL_WaitEvent blocks, so a minimised game uses no frames. The loop ends when the window is
    // back, when quitting is requested or when waiting fails, and the mixer is resumed in each
    // case.
    if (IsMinimised()) {
        engine.Module<Mixer>().SetSuspended(true);
        while (IsMinimised() && !engine.QuitRequested() && SDL_WaitEvent(&event)) Handle(event);
        engine.Module<Mixer>().SetSuspended(false);
    }
    // The size is compared after the events rather than taken from one, so a change is caught
    // whatever caused it.
    if (PixelSize() != engine.ScreenSize()) engine.Resize(PixelSize());
}

void Window::Handle(const SDL_Event& event) {
    Engine& engine = Engine::Current();
    switch (event.type) {
        case SDL_QUIT: engine.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            if (const auto what = event.window.event;
                what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_FOCUS_LOST) {
                engine.SetPaused(true);
            } else if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_FOCUS_GAINED) {
                engine.SetPaused(false);
            }
            break;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) Input::PushBack();
            break;
        case SDL_KEYDOWN: HandleKey(event); break;
        default: HandlePointer(event); break;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Backspace is handled before the repeat check, so holding it goes on deleting. Enter and F11
    // act once for each press.
    if (key == SDLK_BACKSPACE) Input::PushBackspace();
    if (event.key.repeat) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::PushEnter();
    if (key == SDLK_F11) {
        const bool isFullScreen = SDL_GetWindowFlags(surface->Native()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(surface->Native(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void Window::HandlePointer(const SDL_Event& event) {
    glm::ivec2 size;
    // Mouse events come in window units, not pixels. In a window 800 units wide with 1600 pixels,
    // x = 400 becomes 0.5 here and pixel 800 in ToView.
    SDL_GetWindowSize(surface->Native(), &size.x, &size.y);
    switch (event.type) {
        case SDL_MOUSEMOTION:
            mouse = ToView(Vec2(event.motion.x, event.motion.y) / Vec2(size));
            Input::PushPointerMove(kMousePointer, mouse);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse = ToView(Vec2(event.button.x, event.button.y) / Vec2(size));
            (event.type == SDL_MOUSEBUTTONDOWN ? Input::PushPointerDown : Input::PushPointerUp)(kMousePointer, mouse);
            break;
        // The wheel is pushed at the last known mouse position. Scrolling right lowers the value
        // just as scrolling down does.
        case SDL_MOUSEWHEEL: Input::PushWheel(mouse, event.wheel.preciseY - event.wheel.preciseX); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        default: break;
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const bool isNew = event.type == SDL_FINGERDOWN;
    // A new touch takes the first free slot, or a new one at the end. Slots are freed but not
    // erased, since erasing would renumber the touches still down: of pointers 1 and 2, lifting
    // the first leaves the second as 2, and the next touch becomes 1.
    auto finger = std::ranges::find(fingers, isNew ? kNoFinger : event.tfinger.fingerId);
    if (finger == fingers.end()) {
        // A move or release of a touch whose start was not seen here is dropped.
        if (!isNew) return;
        finger = fingers.insert(finger, kNoFinger);
    }
    *finger = event.type == SDL_FINGERUP ? kNoFinger : event.tfinger.fingerId;
    const auto push = isNew                        ? Input::PushPointerDown
                      : event.type == SDL_FINGERUP ? Input::PushPointerUp
                                                   : Input::PushPointerMove;
    push(kFirstFingerPointer + static_cast<int>(finger - fingers.begin()), ToView({event.tfinger.x, event.tfinger.y}));
}

Vec2 Window::ToView(Vec2 fraction) {
    const Engine& engine = Engine::Current();
    return engine.ScreenToView(fraction * Vec2(engine.ScreenSize()));
}

}  // namespace zestora
