/*
 * Adds three event components directly to the shared managers node, with no scene or signal to set
 * up.
 */
#include "app/wiring/Wiring.h"
#include "engine/scene/Node.h"
#include "events/EventMode.h"
#include "events/data/EventDataController.h"
#include "events/data/EventDataManager.h"

namespace zestora {

void WireEvents(Node& managers) {
    managers.Add<EventDataController>();
    managers.Add<EventDataManager>();
    managers.Add<EventMode>();
}

}  // namespace zestora
