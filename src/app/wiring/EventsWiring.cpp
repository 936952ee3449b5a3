#include "app/wiring/Wiring.h"
#include "engine/scene/Node.h"
#include "events/EventMode.h"
#include "events/data/EventDataController.h"

namespace zestora {

void WireEvents(Node& managers) {
    managers.Add<EventDataController>();
    managers.Add<EventMode>();
}

}  // namespace zestora
