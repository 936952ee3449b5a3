// Runs the real game without a window, on a virtual clock, and plays it as a player would.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "playtest/Screen.h"
#include "playtest/TempDir.h"

namespace zestora {

class App;
class Display;

struct DriverOptions {
    std::filesystem::path dataDir;  // empty: a fresh temporary one
    std::uint64_t seed = 1;
    DateTime now = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(10);
    std::chrono::seconds utcOffset{0};
    glm::ivec2 size{1920, 1080};
    std::string language;
    std::string serverUrl;
    bool offline = false;
    std::vector<std::filesystem::path> extraAssets;  // searched before the packaged files
};

class Driver {
public:
    static constexpr double kFrameSeconds = 0.016667;

    explicit Driver(DriverOptions driverOptions = {});
    ~Driver();

    void Frames(int count = 1);
    void Wait(double seconds);
    bool WaitFor(const std::function<bool()>& condition, double seconds = 10);
    // Until a tap would reach a control of that name, or the scene of that name is open and done loading.
    bool Until(const std::string& name, double seconds = 10);

    bool CanTap(const std::string& name) const;
    // A real press and release. False, and nothing happens, when no tap would reach such a control now.
    bool Tap(const std::string& name);
    // Waits for the control to be reachable and to stand still, then taps it.
    bool TapWhenReady(const std::string& name, double seconds = 10);
    void TapAt(Vec2 pixel);
    void Drag(Vec2 fromPixel, Vec2 toPixel);
    void Back();
    void Type(const std::string& text);

    void Pause();
    void Resume();
    void SetOffline(bool offline);
    // Moves the wall clock, forwards or back.
    void Skip(double seconds);

    // Ends the game as a player would, or as a killed process does. Launch starts it again on the same folder.
    void Quit();
    void Kill();
    void Launch();
    void Restart(double secondsClosed = 0);
    bool IsRunning() const { return app != nullptr; }

    const std::string& Scene() const;
    std::vector<TapSpot> Taps() const { return ReachableControls(); }
    std::vector<std::string> Texts() const;
    // Whether some visible text contains this.
    bool Shows(const std::string& text) const;
    bool Shot(const std::filesystem::path& file);

    const std::filesystem::path& DataDir() const { return options.dataDir; }
    // The errors logged since the last call.
    std::vector<std::string> TakeErrors();

private:
    DriverOptions options;
    std::optional<TempDir> ownFolder;
    std::vector<std::string> errors;
    std::unique_ptr<App> app;
    std::unique_ptr<Display> display;
};

}  // namespace zestora
