// The body of a program's main: an exception that reaches it becomes one line on standard error and an exit code.
#pragma once

#include <exception>
#include <iostream>

namespace zestora {

inline void PrintError(const char* name, const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
}

inline int RunProgram(const char* name, int (*body)(int, char**), int argc, char** argv, int exitCodeOnError = 1) {
    try {
        return body(argc, argv);
    } catch (const std::exception& error) {
        PrintError(name, error);
        return exitCodeOnError;
    }
}

}  // namespace zestora
