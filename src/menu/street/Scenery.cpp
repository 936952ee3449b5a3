/*
 * Builds a zone's landscape in layers and slides them with the street. Awake adds them from the
 * sky to the nearest strip, taking the pictures from the zone's atlas. Layers made by
 * AddEnvironment are recorded with their pace, and Scroll moves just those. The sky, sun and
 * clouds hang directly on the node, so scrolling leaves them where they are; the clouds drift by
 * themselves.
 */
#include "menu/street/Scenery.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "menu/street/AirPlaneAnimationController.h"
#include "menu/street/CloudMovementController.h"
#include "menu/street/StreetPlan.h"

namespace zestora {
namespace {

constexpr float kHorizon = -190;
constexpr float kLandscapeTile = 1920;
constexpr float kGroundTile = 640;
constexpr float kStripReach = 2400;  // from the middle: half the widest view, and the travel
constexpr float kSkyHeight = 940;

struct Cloud {
    const char* picture;
    Vec2 position;
    float scale;
    float speed;
};
const Cloud kClouds[] = {
    {"/cloud3", {-1150, 240}, 0.8f, 0.10f}, {"/cloud2", {-330, 360}, 0.8f, 0.13f},
    {"/cloud3", {860, 620}, 1.1f, 0.15f},   {"/cloud1", {-620, 250}, 1.0f, 0.22f},
    {"/cloud2", {620, 190}, 1.0f, 0.18f},   {"/cloud1", {1300, 340}, 0.9f, 0.20f},
    {"/cloud1", {-420, 640}, 0.8f, 0.12f},
};

// How far the pavement lies from the middle at either end of the street. A wider view needs less travel.
float Travel() {
    const Vec2 view = Engine::Current().ViewSize();
    // A 16:9 view gives 9 * 16 / 9 - 16 = 0 and so the full 960. A 2:1 view gives 2, which leaves
    // 900.
    return 960 - 30 * (9 * view.x / view.y - 16);
}

}  // namespace

void Scenery::Awake() {
    const std::string& atlas = StreetPlan::Get().zones[zone].atlas;
    AddSky(atlas);
    AddStrip(atlas + "/far", kLandscapeTile, 0.2f);
    for (const Cloud& cloud : kClouds) {
        Node& node = GetNode().AddChild("Cloud", cloud.position).Scaled(cloud.scale);
        node.Add<Sprite>(atlas + cloud.picture);
        node.Add<CloudMovementController>(cloud.speed);
    }
    AddStrip(atlas + "/middle", kLandscapeTile, 0.5f);
    // The plane has a layer of its own. In a 16:9 view the layer runs from 768 to -768, which
    // carries the plane from 2058 at the near end to 522 at the far end.
    plane = &AddEnvironment(0.8f).AddChild("Plane", {1290, 490}).Add<AirPlaneAnimationController>();
    AddStrip(atlas + "/ground", kGroundTile, 1);
    AddStrip(atlas + "/near", kLandscapeTile, 1);
    // Needs the plane and all the layers, so it comes last. It sets the starting position before
    // any scroll is reported.
    Scroll(0);
}

void Scenery::AddSky(const std::string& atlas) {
    // The sky's lower edge lies 20 below the horizon, at -210, so that it reaches behind the foot
    // of the strips.
    Node& sky = GetNode().AddChild("Sky", {0, kHorizon - 20 + kSkyHeight / 2}).Sized(2 * kStripReach, kSkyHeight);
    sky.Add<Sprite>(atlas + "/sky", Sprite::Mode::Stretch);
    GetNode().AddChild("Sun", StreetPlan::Get().zones[zone].sun).Add<Sprite>(atlas + "/sun");
}

Node& Scenery::AddEnvironment(float pace) {
    Node& layer = GetNode().AddChild("Environment", {0, kHorizon});
    environments.push_back({&layer, pace});
    return layer;
}

void Scenery::AddStrip(const std::string& picture, float tileWidth, float pace) {
    Node& layer = AddEnvironment(pace);
    // Counts the tiles needed beside the middle one, which covers half a tile each way. For 1920
    // that is ceil(1.25 - 0.5) = 1, for 640 it is ceil(3.75 - 0.5) = 4; both strips reach 2880.
    const int eachSide = static_cast<int>(std::ceil(kStripReach / tileWidth - 0.5f));
    for (int tile = -eachSide; tile <= eachSide; ++tile) layer.AddChild({}, {tile * tileWidth, 0}).Add<Sprite>(picture);
}

void Scenery::Scroll(float progress) {
    // Runs from +Travel() through 0 at the street's middle to -Travel(). The clamp holds the
    // layers still while the carousel is pulled past an end.
    const float x = Travel() * (1 - 2 * std::clamp(progress, 0.f, 1.f));
    for (const Environment& layer : environments) layer.node->position.x = x * layer.pace;
    plane->OnScrollValueChange(progress);
}

}  // namespace zestora
