/*
 * Sends each message to one shared spdlog logger, built on first use, and then passes errors on to
 * the listener if one is set. AddFile hangs a second sink on the same logger.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace zestora::Log {
namespace {

constexpr std::size_t kMaxFileBytes = 512 * 1024;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        console->set_level(spdlog::level::warn);
        console->set_pattern("%l: %v");
        spdlog::logger made("zestora", console);
        // The logger lets debug lines through and leaves the choice to its sinks: the console
        // drops what is below a warning.
        made.set_level(spdlog::level::debug);
        made.flush_on(spdlog::level::warn);
        return made;
    }();
    return logger;
}

std::function<void(const std::string&)> errorListener;
std::mutex listenerMutex;  // atlas pages are read on several threads

}  // namespace

void Write(Level level, const std::string& message) {
    // Indexed by the Level value, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    Logger().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(message));
    if (level != Level::Error) return;
    // The lock is held during the call, so a listener must not log an error itself.
    const std::lock_guard lock(listenerMutex);
    if (errorListener) errorListener(message);
}

void AddFile(const std::filesystem::path& file) {
    try {
        // The 1 keeps one older file beside the current one.
        Logger().sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kMaxFileBytes, 1));
    } catch (const spdlog::spdlog_ex& error) {
        Warn("No log file: {}", error.what());
    }
}

void SetErrorListener(std::function<void(const std::string&)> listener) { errorListener = std::move(listener); }

}  // namespace zestora::Log
