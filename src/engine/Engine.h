// One running game: its node tree, clocks, sequences, tweens and input. It needs no window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace zestora {

class Node;

struct EngineOptions {
    std::vector<std::filesystem::path> assetDirs;  // searched in order
    std::filesystem::path bakedDir;                // holds art/<scale>/
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    std::optional<DateTime> virtualNow;  // when set, the wall clock starts here and moves with the frames
    std::chrono::seconds virtualUtcOffset{0};
    glm::ivec2 screenSize{1920, 1080};
    bool soundDevice = false;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    // Only one engine exists at a time.
    static Engine& Current() { return *current; }

    // Input, starts, updates, sequences, tweens, then destruction.
    void Frame(double realSeconds);

    const EngineOptions& Options() const { return options; }
    Node& Root() { return *root; }

    // The view is in design pixels: the screen's shape, and never smaller than the design canvas.
    void Resize(glm::ivec2 screenPixels);
    glm::ivec2 ScreenSize() const { return options.screenSize; }
    Vec2 ViewSize() const;
    Vec2 ScreenToView(Vec2 pixel) const;
    Vec2 ViewToScreen(Vec2 point) const;

    void SetPaused(bool isPaused);
    bool IsPaused() const { return paused; }
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // Tells every component that the game is ending. Destroying the engine without it is like a killed process.
    void NotifyQuit();

    // State that a module keeps per engine: made on first use, destroyed after every node.
    template <class T>
    T& Module() {
        static const std::size_t slot = NextModuleSlot();
        if (slot >= modules.size()) modules.resize(slot + 1);
        if (!modules[slot]) {
            auto module = std::make_shared<T>();
            modules[slot] = std::move(module);
            moduleOrder.push_back(slot);
        }
        return *static_cast<T*>(modules[slot].get());
    }

private:
    static std::size_t NextModuleSlot();

    static inline Engine* current = nullptr;
    EngineOptions options;
    std::vector<std::shared_ptr<void>> modules;
    std::vector<std::size_t> moduleOrder;
    std::unique_ptr<Node> root;
    bool paused = false;
    bool quitRequested = false;
};

}  // namespace zestora
