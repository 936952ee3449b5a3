// A fresh folder that is removed with everything in it when this object goes.
#pragma once

#include <filesystem>

namespace zestora {

class TempDir {
public:
    // In memory where possible: thousands of runs each sync their saves.
    TempDir();
    explicit TempDir(const std::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace zestora
