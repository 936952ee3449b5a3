// The game's log. An error is a fault: the playtest tool and the tests fail on any they do not expect.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>

namespace zestora::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, const std::string& message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Warnings and errors always go to standard error; this adds a size-capped file with every line.
void AddFile(const std::filesystem::path& file);
void SetErrorListener(std::function<void(const std::string&)> listener);

}  // namespace zestora::Log
