#include "app/wiring/Wiring.h"

namespace zestora {

void WireShell(Node& /*managers*/) {}

}  // namespace zestora
