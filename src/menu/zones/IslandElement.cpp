/*
 * Draws a zone as a tappable island and tells from the total of granted keys whether it is open.
 * Awake builds the button, picture and name first, then greys a locked island under a lock or
 * gives an open one a key bar. The static helpers need no element, so other screens share the
 * picture, the test and the sea.
 */
#include "menu/zones/IslandElement.h"

#include <algorithm>

#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "menu/zones/Zones.h"

namespace zestora {

std::string IslandElement::Picture(int zone) { return fmt::format("menu/island{}", zone + 1); }

bool IslandElement::IsUnlocked(int zone) {
    return DataController::Instance().GetTotalKeyGranted() >= Zones::unlockKeyInZone[zone];
}

void IslandElement::AddSea(Node& area) {
    constexpr int kWaves = 26;
    area.Add<Sprite>("menu/sea", Sprite::Mode::Stretch);
    // Wave 4 lands in column 4 and row 28 % 26 = 2. Dividing by 25 and scaling keeps both
    // coordinates between -0.9 and 0.9.
    for (int i = 0; i < kWaves; ++i) {
        // Steps that share no factor with the count scatter the waves evenly.
        const Vec2 place = Vec2(i, i * 7 % kWaves) / (kWaves - 1.f) * 1.8f - 0.9f;
        Kit::Bob(Kit::Image(area, "menu/wave").GetNode().Anchored(place), 6, 2 + i % 5 * 0.3f);
    }
}

void IslandElement::Awake() {
    const std::string name = fmt::format("Island{}", zoneIndex + 1);
    Node& face = Kit::BlankButton(GetNode().Sized(kSize), name, {}, kSize, onClick).Face();
    Node& island = Kit::Image(face, Picture(zoneIndex), {0, 10}).GetNode().Scaled(0.94f);
    Kit::Bob(island, 6, 2.6f + zoneIndex * 0.4f);
    Kit::Label(face, Zones::Name(zoneIndex), {0, -206}, {540, 64}, Kit::Outlined(46));

    if (!IsUnlocked(zoneIndex)) {
        island.grey = true;
        Kit::Icon(face, "icons/lock", {0, 40}, 180);
        return;
    }
    const int total = Zones::totalKeyInZone[zoneIndex];
    // The granted total runs over all zones, so the zone's threshold is taken off: 200 keys give
    // zone 1 a bar of 75 out of 140. For zone 0 the same 200 are capped at its 125.
    const int keys = DataController::Instance().GetTotalKeyGranted() - Zones::unlockKeyInZone[zoneIndex];
    Kit::Bar(face, {20, -280}, {378, 52}, Kit::Tone::Gold).SetProgress(std::min(keys, total), total);
    Kit::Icon(face, "icons/key", {-176, -278}, 84);
}

}  // namespace zestora
