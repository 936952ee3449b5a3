#include "app/wiring/Wiring.h"
#include "engine/scene/Node.h"
#include "platform/ServerRemoteConfig.h"
#include "platform/http/HttpClient.h"

namespace zestora {

void WireOnline(Node& managers, const AppOptions& /*options*/) {
    managers.Add<HttpClient>();
    managers.Add<ServerRemoteConfig>();
}

}  // namespace zestora
