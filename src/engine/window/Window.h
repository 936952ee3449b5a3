// The game's window, and the source of its input.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace zestora {

class Window {
public:
    // Throws std::runtime_error with one clear line when there is no display.
    Window(const std::string& title, glm::ivec2 size);
    ~Window();

    // Needs a running engine.
    void SetIcon(const std::string& pictureName);
    glm::ivec2 PixelSize() const;
    bool IsMinimised() const;

    // Hands events to the running engine: input, size, pause and quit. Sleeps while minimised.
    void PumpEvents();

private:
    friend class Display;
    struct Body;
    std::unique_ptr<Body> body;
};

}  // namespace zestora
