#include "app/wiring/Wiring.h"

namespace zestora {

void WireFoundation(Node& /*managers*/, const AppOptions& /*options*/) {}

}  // namespace zestora
