/*
 * Adds the components that later wiring relies on: WireStore reads ServiceSettings::Instance(), so
 * this has to run before it. Command line choices enter here too, as the server address goes to
 * ServiceSettings and the offline flag is inverted into the device's reachability.
 */
#include "app/wiring/Wiring.h"
#include "engine/scene/Node.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/online/FirebaseServiceController.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/ServiceSettings.h"
#include "platform/storage/SaveBatch.h"

namespace zestora {

void WireFoundation(Node& managers, const AppOptions& options) {
    managers.Add<SaveBatch>();
    managers.Add<Preferences>();
    managers.Add<ServiceSettings>(options.serverUrl);
    managers.Add<Device>(ZESTORA_VERSION, options.onDesktop).SetReachable(!options.offline);
    managers.Add<MessageManager>();
    managers.Add<FirebaseServiceController>();
    managers.Add<LevelDataController>();
    managers.Add<DataController>();
    managers.Add<PlayerClassifyController>();
}

}  // namespace zestora
