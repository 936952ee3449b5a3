#include "app/wiring/Wiring.h"

namespace zestora {

void WireStore(Node& /*managers*/) {}

}  // namespace zestora
