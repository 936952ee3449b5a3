// The picture and the explanation of each objective, limit and condition.
#pragma once

#include "engine/text/Language.h"
#include "foundation/config/LevelRules.h"

namespace zestora {

// Empty for no condition.
const char* RuleIcon(ObjectiveKind objective);
const char* RuleIcon(LimitKind limit);
const char* RuleIcon(ConditionKind condition);

Phrase RuleText(ObjectiveKind objective, int target);
Phrase RuleText(LimitKind limit);
Phrase RuleText(ConditionKind condition);

}  // namespace zestora
