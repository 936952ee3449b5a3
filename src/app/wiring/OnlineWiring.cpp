/*
 * Adds the HTTP client first and then the configuration, account and notification components.
 * WireStore fetches HttpClient::Instance() while it runs, so this wiring has to precede it.
 */
#include "app/wiring/Wiring.h"
#include "engine/scene/Node.h"
#include "foundation/online/APIController.h"
#include "foundation/online/account/DatabaseController.h"
#include "foundation/online/notifications/PushNotification.h"
#include "platform/ServerRemoteConfig.h"
#include "platform/account/CloudAccount.h"
#include "platform/account/CredentialStore.h"
#include "platform/http/HttpClient.h"

namespace zestora {

void WireOnline(Node& managers, const AppOptions& options) {
    managers.Add<HttpClient>();
    managers.Add<ServerRemoteConfig>();
    managers.Add<CredentialStore>(options.onDesktop);
    managers.Add<CloudAccount>();
    managers.Add<DatabaseController>();
    managers.Add<APIController>();
    managers.Add<PushNotification>();
}

}  // namespace zestora
