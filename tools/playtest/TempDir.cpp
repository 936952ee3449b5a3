#include "playtest/TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace zestora {

TempDir::TempDir() {
    // In memory where possible: thousands of runs each sync their saves.
    const std::filesystem::path parent =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = parent / "zestora-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace zestora
