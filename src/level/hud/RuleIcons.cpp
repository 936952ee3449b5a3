/*
 * Maps the kinds of objective, limit and condition to a picture name and a translated phrase, so
 * that the goal card, the top bar and the props show the same rule in the same way.
 */
#include "level/hud/RuleIcons.h"

namespace zestora {

const char* RuleIcon(ObjectiveKind objective) {
    // There is no default case, so a compiler with switch warnings on can point out a new
    // objective that has no picture. The return after the switch covers values outside the enum.
    switch (objective) {
        case ObjectiveKind::Coins: return "icons/coin";
        case ObjectiveKind::Hearts: return "icons/heart";
        case ObjectiveKind::Dishes: return "icons/dish";
    }
    return "";
}

// Whatever is not Seconds is taken as a customer limit, here and in RuleText; a third kind would
// need its own branch in both.
const char* RuleIcon(LimitKind limit) { return limit == LimitKind::Seconds ? "icons/clock" : "icons/customer"; }

const char* RuleIcon(ConditionKind condition) {
    switch (condition) {
        case ConditionKind::NoBurn: return "icons/no_burn";
        case ConditionKind::NoToss: return "icons/no_toss";
        case ConditionKind::NoUnserved: return "icons/no_leave";
        case ConditionKind::None: break;
    }
    return "";
}

Phrase RuleText(ObjectiveKind objective, int target) {
    switch (objective) {
        case ObjectiveKind::Coins: return Tr("tooltip_earn_coin", target);
        case ObjectiveKind::Hearts: return Tr("tooltip_earn_like", target);
        case ObjectiveKind::Dishes: return Tr("tooltip_earn_dish", target);
    }
    return {};
}

Phrase RuleText(LimitKind limit) {
    return Tr(limit == LimitKind::Seconds ? "tooltip_time_limit" : "tooltip_cus_limit");
}

Phrase RuleText(ConditionKind condition) {
    switch (condition) {
        case ConditionKind::NoBurn: return Tr("tooltip_burn_limit");
        case ConditionKind::NoToss: return Tr("tooltip_throw_limit");
        case ConditionKind::NoUnserved: return Tr("tooltip_leave_limit");
        case ConditionKind::None: break;
    }
    return {};
}

}  // namespace zestora
