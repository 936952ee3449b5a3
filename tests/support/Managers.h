// Short names for the managers that nearly every test reads.
#pragma once

#include "foundation/data/DataController.h"
#include "platform/Preferences.h"

namespace zestora {

inline DataController& Data() { return DataController::Instance(); }
inline Preferences& Prefs() { return Preferences::Instance(); }

}  // namespace zestora
