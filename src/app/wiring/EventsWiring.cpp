#include "app/wiring/Wiring.h"

namespace zestora {

void WireEvents(Node& /*managers*/) {}

}  // namespace zestora
