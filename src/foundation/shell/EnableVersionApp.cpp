/*
 * Sets the label 0.2 seconds after the node is enabled, and ends it in ".v1" if DataController is
 * not loaded by then.
 */
#include "foundation/shell/EnableVersionApp.h"

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "foundation/data/DataController.h"
#include "platform/Device.h"

namespace zestora {

void EnableVersionApp::OnEnable() {
    constexpr double kDelaySeconds = 0.2;
    After(kDelaySeconds, [this] {
        const char* suffix = DataController::Instance().IsLoaded() ? "" : ".v1";
        GetNode().Get<Text>()->Set("Ver " + Device::Instance().AppVersion() + suffix);
    });
}

}  // namespace zestora
