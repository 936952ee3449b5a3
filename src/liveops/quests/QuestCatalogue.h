// The packaged list of quests (assets/config/quests.json) and the five kinds that its entries can be.
#pragma once

#include <memory>
#include <vector>

#include "liveops/quests/Quest.h"

namespace zestora {

// In the file's order. A faulty file is logged and gives no quests.
std::vector<std::unique_ptr<Quest>> ReadQuestCatalogue();

}  // namespace zestora
