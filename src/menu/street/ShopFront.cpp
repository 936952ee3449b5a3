/*
 * Puts a restaurant's building, emblem and name together from the zone's atlas and the positions
 * in StreetPlan. SetLively then switches the emblem between two clips.
 */
#include "menu/street/ShopFront.h"

#include "engine/anim/Rig.h"
#include "foundation/kit/Kit.h"
#include "menu/street/StreetPlan.h"
#include "menu/zones/Zones.h"

namespace zestora {

void ShopFront::Awake() {
    const StreetPlan& plan = StreetPlan::Get();
    // Ids count from 1 and the fronts are stored in that order. An id outside the list throws.
    const StreetPlan::Front& front = plan.fronts.at(id - 1);
    const std::string& atlas = plan.zones[Zones::Of(id)].atlas;

    Kit::Image(GetNode(), fmt::format("{}/shop{}", atlas, id));
    emblem = &GetNode().AddChild("Emblem", front.emblem).Add<Rig>("menu/emblem");
    emblem->SetVariable("emblem", fmt::format("{}/emblem{}", atlas, id));
    Kit::Label(GetNode(), Tr(fmt::format("res_name_{}", id)), front.sign, {front.signWidth, 64},
               Kit::Ink(42, Align::Centre, Color::Hex(0xa8381f)));
    SetLively(false);
}

void ShopFront::SetLively(bool lively) {
    const std::string clip = lively ? "idle" : "idle2";
    // A selection change calls this for every restaurant card, so a clip that already plays is
    // left alone and does not start over.
    if (emblem->CurrentClip() != clip) emblem->Play(clip);
}

}  // namespace zestora
