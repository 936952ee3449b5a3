// Each room's managers, scenes and port connections. App calls these in this order; managers are destroyed in
// the reverse.
#pragma once

#include "app/App.h"

namespace zestora {

class Node;

void WireFoundation(Node& managers, const AppOptions& options);

void WireShell(Node& managers);

void WireOnline(Node& managers, const AppOptions& options);

void WireStore(Node& managers);

void WireLiveOps(Node& managers);

void WireKitchens(Node& managers);

void WireMenu(Node& managers);

void WireEvents(Node& managers);

void WireTutorials(Node& managers);

}  // namespace zestora
