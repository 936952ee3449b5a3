// The parts, skins and clips of a rig file.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace zestora {

// How a clip changes a part: position and rotation are added to the part's own, scale and colour multiply it.
struct PartPose {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    Color color;
    float alpha = 1;
    const std::string* picture = nullptr;
};

template <class T>
struct RigKey {
    float time;
    T value;
    Ease ease;  // of the way to this key
};

struct RigTrack {
    std::vector<RigKey<Vec2>> position;
    std::vector<RigKey<float>> rotation;
    std::vector<RigKey<Vec2>> scale;
    std::vector<RigKey<Color>> color;
    std::vector<RigKey<float>> alpha;
    std::vector<RigKey<std::string>> picture;

    // Changes only what the track has keys for.
    void Sample(float time, PartPose& pose) const;
};

struct RigClip {
    float length = 1;
    std::vector<RigTrack> tracks;  // one for each part
};

struct RigPart {
    std::string name;
    int parent = -1;
    std::string picture;
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    float z = 0;
    Color color;
    bool additive = false;
};

struct RigData {
    // Cached. A missing or broken file is logged once and gives a rig with nothing in it.
    static std::shared_ptr<const RigData> Load(const std::string& name);

    std::vector<RigPart> parts;
    std::map<std::string, std::string> variables;
    std::map<std::string, std::map<std::string, std::string>> skins;
    std::map<std::string, RigClip> clips;
};

}  // namespace zestora
