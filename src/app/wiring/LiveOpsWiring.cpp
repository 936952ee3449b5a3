#include "app/wiring/Wiring.h"

namespace zestora {

void WireLiveOps(Node& /*managers*/) {}

}  // namespace zestora
