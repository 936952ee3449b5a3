#include "app/wiring/Wiring.h"

namespace zestora {

void WireTutorials(Node& /*managers*/) {}

}  // namespace zestora
