/*
 * Turns the command line into options and runs the game until the engine is asked to quit. Main
 * parses the arguments, and Play claims the data folder, opens the window and drives the frame
 * loop. A data folder that cannot be used ends the run with a dialog and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <random>

#include "app/App.h"
#include "app/DataFolder.h"
#include "app/DataFolderDialog.h"
#include "app/ScreenSize.h"
#include "engine/core/Log.h"
#include "engine/gfx/Display.h"
#include "engine/window/Window.h"
#include "platform/RunProgram.h"

namespace zestora {
namespace {

void Play(AppOptions options, glm::ivec2 windowSize) {
    if (options.engine.dataDir.empty()) options.engine.dataDir = DataFolder::Standard();
    // Declared before the window and the app, so it is destroyed after them and the lock covers
    // everything the app does while it shuts down. It also comes before the log, so a second game
    // does not open the first one's log file.
    const DataFolder folder(options.engine.dataDir);
    Log::AddFile(options.engine.dataDir / "zestora.log");

    Window window("Zestora", windowSize);
    window.SetIcon(options.engine.bakedDir / "icon.png");
    options.onDesktop = true;
    options.engine.soundDevice = true;
    options.engine.seed = std::random_device{}();
    // The app needs the size in real pixels, so the window has to exist first.
    options.engine.screenSize = window.PixelSize();
    App app(std::move(options));
    Engine& engine = app.GetEngine();
    Display display(&window);

    auto last = std::chrono::steady_clock::now();
    while (!engine.QuitRequested()) {
        window.PumpEvents();
        const auto now = std::chrono::steady_clock::now();
        // The exchange stores the new time and hands back the old one, so each frame receives the
        // time since the previous one, including what drawing took.
        engine.Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        if (!window.IsMinimised()) display.Present();
    }
    // Has to come while app is alive, since its components are told here and destroyed on return.
    engine.NotifyQuit();
}

int Main(int argc, char** argv) {
    AppOptions options = App::DefaultOptions();
    std::string size = "1280x720";
    CLI::App cli("Zestora: cook and serve against the clock.\nEscape goes back; F11 switches full screen.", "zestora");
    cli.set_version_flag("--version", "Zestora " ZESTORA_VERSION);
    cli.add_option("--data-dir", options.engine.dataDir, "Where saves live (default: ~/.local/share/zestora)")
        ->type_name("DIR");
    cli.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    cli.add_flag("--offline", options.offline, "Play as if there were no network");
    cli.add_option("--server", options.serverUrl, "Use this server in place of the built-in stand-in")
        ->type_name("URL");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& done) {
        // Help and version requests arrive as CLI::Success; a wrong argument is another exception
        // type and leaves Main.
        return cli.exit(done);
    }
    // Copied because options is moved into Play, and the dialog needs the folders afterwards.
    const auto assetDirs = options.engine.assetDirs;
    try {
        Play(std::move(options), ParseScreenSize(size));
    } catch (const DataFolderError& error) {
        // Started from the desktop, the game has nobody reading its standard error.
        PrintError("zestora", error);
        // The error is thrown before Play constructs its App, so the dialog is free to create an
        // engine of its own.
        ShowDataFolderDialog(error, assetDirs);
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace zestora

int main(int argc, char** argv) { return zestora::RunProgram("zestora", zestora::Main, argc, argv); }
