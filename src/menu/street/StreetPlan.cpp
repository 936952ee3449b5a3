/*
 * Reads the street's layout from the packaged configuration on first use and keeps it in an engine
 * module. The Fields methods name the keys of each record, and Validate holds the rules that the
 * users of the plan rely on.
 */
#include "menu/street/StreetPlan.h"

#include "engine/Engine.h"
#include "foundation/config/ConfigDocument.h"
#include "menu/zones/Zones.h"

namespace zestora {

const StreetPlan& StreetPlan::Get() {
    auto& plan = Engine::Current().Module<StreetPlan>();
    // Empty zones mean that nothing has been read yet. The plan is replaced only after a
    // successful read, so a failed one leaves it empty for the next call.
    if (plan.zones.empty()) {
        auto read = ConfigDocument::Packaged("street").Read<StreetPlan>();
        Require(read.has_value(), "the street's plan cannot be read");
        plan = std::move(*read);
    }
    return plan;
}

void StreetPlan::Point::Fields(RecordIo& io) {
    io("x", x);
    io("y", y);
}

void StreetPlan::Zone::Fields(RecordIo& io) {
    io("atlas", atlas);
    io("sun", sun);
}

void StreetPlan::Front::Fields(RecordIo& io) {
    io("id", id);
    io("sign", sign);
    io("signWidth", signWidth);
    io("emblem", emblem);
}

void StreetPlan::Fields(RecordIo& io) {
    io("zones", zones);
    io("fronts", fronts);
}

void StreetPlan::Validate() const {
    Require(zones.size() == Zones::kCount, "every zone needs one entry");
    Require(std::ssize(fronts) == Zones::FirstRestaurant(Zones::kCount), "every restaurant needs one front");
    int id = 0;
    // A gap, a duplicate or a wrong order fails here. ShopFront depends on it when it looks up a
    // front at id - 1.
    for (const Front& front : fronts) Require(front.id == ++id, "the fronts' ids must count up from 1");
}

}  // namespace zestora
