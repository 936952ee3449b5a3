/*
 * Starts an engine on a temporary folder that serves both as its data folder and as its first
 * asset folder, then steps it by hand in the driver's fixed frames. Errors logged once the engine
 * is built are gathered for the test to read.
 */
#include "tests/support/EngineTest.h"

#include <cmath>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "playtest/Driver.h"

namespace zestora {
namespace {

EngineOptions OptionsIn(const std::filesystem::path& folder, void (*adjust)(EngineOptions&)) {
    EngineOptions options = App::DefaultOptions().engine;
    options.assetDirs.insert(options.assetDirs.begin(), folder);
    options.dataDir = folder;
    options.virtualNow = DriverOptions().now;
    if (adjust) adjust(options);
    return options;
}

}  // namespace

// The engine is built from the folder's path, so the folder has to stay declared before it.
EngineTest::EngineTest(Adjust adjust) : engine(OptionsIn(folder.Path(), adjust)), root(Scenes::Persistent()) {
    Log::SetErrorListener([this](const std::string& error) { errors.push_back(error); });
}

EngineTest::~EngineTest() { Log::SetErrorListener({}); }

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(Driver::kFrameSeconds);
}

// Rounds up to whole frames: were a frame 0.02 s, 0.05 s would take 3.
void EngineTest::Advance(double seconds) { Frames(static_cast<int>(std::ceil(seconds / Driver::kFrameSeconds))); }

void EngineTest::Tap(Vec2 viewPoint) {
    Input::PushPointerDown(0, viewPoint);
    Input::PushPointerUp(0, viewPoint);
    Frames();
}

void EngineTest::WriteAsset(const std::string& path, const std::string& bytes) {
    WriteFileAtomically(folder.Path() / path, bytes);
}

}  // namespace zestora
