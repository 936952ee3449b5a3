/*
 * Makes a uniquely named folder, in shared memory when that is writable and else in the system's
 * temporary folder, and deletes it without reporting errors.
 */
#include "playtest/TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace zestora {

TempDir::TempDir() : TempDir(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& parent) {
    // mkdtemp overwrites the six X's in place, so the pattern is the real path afterwards.
    std::string pattern = parent / "zestora-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace zestora
