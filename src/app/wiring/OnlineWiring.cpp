#include "app/wiring/Wiring.h"

namespace zestora {

void WireOnline(Node& /*managers*/, const AppOptions& /*options*/) {}

}  // namespace zestora
