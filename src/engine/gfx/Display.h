// Draws the running engine's frames, into a window or into picture files.
#pragma once

#include <filesystem>
#include <memory>

namespace zestora {

class Window;

struct FrameStats {
    int drawCalls = 0;
};

class Display {
public:
    // Without a window nothing is asked of the graphics driver before the first Present or SaveShot.
    // A display must be destroyed before its engine.
    explicit Display(Window* window = nullptr);
    ~Display();

    // All the work of a frame that comes before the driver.
    FrameStats Prepare();
    void Present();
    // Draws the current frame at the engine's screen size and writes it as a PNG.
    bool SaveShot(const std::filesystem::path& file);

private:
    struct Body;
    std::unique_ptr<Body> body;
};

}  // namespace zestora
