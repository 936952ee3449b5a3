#include "app/wiring/Wiring.h"

namespace zestora {

void WireMenu(Node& /*managers*/) {}

}  // namespace zestora
