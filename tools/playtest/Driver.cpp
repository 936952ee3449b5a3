/*
 * Owns the running App and moves it on by whole frames of fixed length. Input is pushed to the
 * engine and a frame is run for the game to take it; waiting is also counted in frames, so it
 * follows game time and not real time. The options outlast the App: Kill notes the time in them
 * and Launch starts from them, which lets a restarted game go on in the same folder at the right
 * hour. Whatever runs frames or pauses needs a launched game.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Timeline.h"
#include "engine/gfx/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "platform/Device.h"
#include "platform/http/HttpClient.h"

namespace zestora {
namespace {

constexpr int kFinger = 0;
constexpr std::chrono::milliseconds kPatiencePerFrame{8};

// Rounds up, so a wait is never cut short: 1 second is 59.9988 frames and becomes 60.
int FramesIn(double seconds) { return static_cast<int>(std::ceil(seconds / Driver::kFrameSeconds)); }

// Callers give screen pixels, as ReachableControls does, while Input is fed view coordinates.
Vec2 InView(Vec2 pixel) { return Engine::Current().ScreenToView(pixel); }

}  // namespace

// The error listener is set before Launch, so that errors during the start are kept too. A
// temporary folder is held in ownFolder and so stays through restarts.
Driver::Driver(DriverOptions driverOptions) : options(std::move(driverOptions)) {
    if (options.dataDir.empty()) options.dataDir = ownFolder.emplace().Path();
    std::filesystem::create_directories(options.dataDir);
    Log::SetErrorListener([this](const std::string& error) { errors.push_back(error); });
    Launch();
}

// Quits first, so that errors logged on the way out still find the list. The listener holds this
// and must be gone before the driver is.
Driver::~Driver() {
    Quit();
    Log::SetErrorListener({});
}

void Driver::Launch() {
    if (app) return;
    AppOptions launch = App::DefaultOptions();
    launch.engine.assetDirs.insert(launch.engine.assetDirs.begin(), options.extraAssets.begin(),
                                   options.extraAssets.end());
    launch.engine.dataDir = options.dataDir;
    // A relaunch gets the next seed, 1 and then 2, so it plays differently while the whole run can
    // still be repeated.
    launch.engine.seed = options.seed++;
    launch.engine.virtualNow = options.now;
    launch.engine.virtualUtcOffset = options.utcOffset;
    launch.engine.screenSize = options.size;
    launch.offline = options.offline;
    launch.serverUrl = options.serverUrl;
    app = std::make_unique<App>(std::move(launch));
    Frames();
    if (!options.language.empty() && !Language::Set(options.language)) {
        throw std::runtime_error(fmt::format("--language: there are no texts in \"{}\"", options.language));
    }
}

void Driver::Quit() {
    if (app) app->GetEngine().NotifyQuit();
    Kill();
}

// Without the notice that Quit gives, the game has no chance to act on its end. The time is read
// while the app still exists, for the next Launch to start from.
void Driver::Kill() {
    if (!app) return;
    options.now = Clock::UtcNow();
    display.reset();
    app.reset();
}

// Skip comes between the two, when no app exists, so it moves options.now: Restart(3600) opens the
// game an hour later.
void Driver::Restart(double secondsClosed) {
    Quit();
    Skip(secondsClosed);
    Launch();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // A real server needs real time.
        HttpClient::Instance().WaitForNetwork(kPatiencePerFrame);
        app->GetEngine().Frame(kFrameSeconds);
    }
}

void Driver::Wait(double seconds) { Frames(FramesIn(seconds)); }

// The condition is tested before the first frame and again after the last, so 0 seconds means one
// test and no frame.
bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

bool Driver::Until(const std::string& name, double seconds) {
    // The scene does not count while "Loading" is still loaded, but a reachable control does.
    return WaitFor([&] { return (Scene() == name && !Scenes::IsLoaded("Loading")) || CanTap(name); }, seconds);
}

bool Driver::CanTap(const std::string& name) const { return !ReachableControls(name).empty(); }

bool Driver::Tap(const std::string& name) {
    const auto spots = ReachableControls(name);
    if (!spots.empty()) TapAt(spots.front().pixel);
    return !spots.empty();
}

bool Driver::TapWhenReady(const std::string& name, double seconds) {
    constexpr float kStillPixels = 2.5f;
    constexpr int kStillFrames = 3;
    Vec2 last{-1, -1};
    int still = 0;
    // Compares the spot with that of the test before. The first sighting is measured from {-1, -1}
    // and normally fails, so the tap comes at the fourth test at the earliest. A control that
    // moves 2.5 pixels or more, or cannot be reached, starts the count again.
    const auto isReady = [&] {
        const auto spots = ReachableControls(name);
        const bool rests = !spots.empty() &&
                           glm::distance(std::exchange(last, spots.front().pixel), spots.front().pixel) < kStillPixels;
        still = rests ? still + 1 : 0;
        return still >= kStillFrames;
    };
    return WaitFor(isReady, seconds) && Tap(name);
}

// The frame in between lets the game see the press before the release.
void Driver::TapAt(Vec2 pixel) {
    Input::PushPointerDown(kFinger, InView(pixel));
    Frames();
    Input::PushPointerUp(kFinger, InView(pixel));
    Frames();
}

void Driver::Drag(Vec2 fromPixel, Vec2 toPixel) {
    constexpr int kSteps = 20;
    Input::PushPointerDown(kFinger, InView(fromPixel));
    for (int step = 1; step <= kSteps; ++step) {
        Frames();
        // The last step has a share of 1 and lands on toPixel itself. A drag of 200 pixels moves
        // 10 per frame, and the release arrives in the same frame as the last move.
        Input::PushPointerMove(kFinger, InView(glm::mix(fromPixel, toPixel, static_cast<float>(step) / kSteps)));
    }
    Input::PushPointerUp(kFinger, InView(toPixel));
    Frames();
}

void Driver::Back() {
    Input::PushBack();
    Frames();
}

void Driver::Type(const std::string& text) {
    Input::PushText(text);
    Frames();
}

void Driver::Pause() {
    app->GetEngine().SetPaused(true);
    Frames();
}

void Driver::Resume() {
    app->GetEngine().SetPaused(false);
    Frames();
}

void Driver::SetOffline(bool offline) {
    // Kept for later launches too, so it may be called while the game is closed.
    options.offline = offline;
    if (app) Device::Instance().SetReachable(!offline);
}

// A running game has its wall clock shifted and no frames are run, so game time stands still. A
// closed one gets a new starting time. Negative seconds go back.
void Driver::Skip(double seconds) {
    const std::chrono::microseconds jump(std::llround(seconds * 1e6));
    if (app) {
        app->GetEngine().Module<Timeline>().wallElapsed += jump;
    } else {
        options.now += jump;
    }
}

const std::string& Driver::Scene() const { return Scenes::ActiveName(); }

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const Text* text : VisibleTexts()) texts.push_back(text->Shown());
    return texts;
}

bool Driver::Shows(const std::string& text) const {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool Driver::Shot(const std::filesystem::path& file) {
    // Made at the first shot and kept for later ones until Kill drops it along with the app.
    if (!display) display = std::make_unique<Display>();
    return display->SaveShot(file);
}

std::vector<std::string> Driver::TakeErrors() { return std::exchange(errors, {}); }

}  // namespace zestora
