// A fresh folder that is removed with everything in it when this object goes.
#pragma once

#include <filesystem>

namespace zestora {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace zestora
