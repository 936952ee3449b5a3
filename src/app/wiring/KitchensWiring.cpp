#include "app/wiring/Wiring.h"

namespace zestora {

void WireKitchens(Node& /*managers*/) {}

}  // namespace zestora
