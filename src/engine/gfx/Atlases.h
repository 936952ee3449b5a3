// The indexes of the baked atlases, each read when one of its pictures is first named. No pixels are read here.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/gfx/Picture.h"

namespace zestora {

class Atlases {
public:
    // The picture stays at its address for as long as the engine runs.
    const Picture* Find(std::string_view name);
    void ReportMissing(std::string_view name);

    // Switches every picture to the bake that suits that many screen pixels per design pixel.
    void ChooseScale(float density);
    float Scale() const { return scale; }

private:
    void Read(const std::string& atlas);

    float scale = 1;
    float wantedScale = 1;
    std::set<std::string, std::less<>> atlases;
    std::map<std::string, Picture, std::less<>> pictures;
    std::set<std::string, std::less<>> reported;
};

}  // namespace zestora
