/*
 * Picks a tip when the component starts. GetDay updates the stored count of days played,
 * ChooseGroup turns that count, the payment state and a random number into one of three lists, and
 * TipRandom draws a key from it and translates it.
 */
#include "foundation/shell/TipAndTrick.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "foundation/config/ConfigDocument.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/data/TimeStamps.h"
#include "platform/Preferences.h"

namespace zestora {

namespace {

constexpr const char* kDayCountKey = "total_day_play";
constexpr const char* kCountedDateKey = "total_day_play_date";
constexpr int kLastNewDay = 7;
constexpr int kLastCasualDay = 15;
constexpr float kUsually = 0.7f;
constexpr float kSometimes = 0.3f;

TipAndTrick::TipList LoadTip() {
    // If the document cannot be read, the three lists are empty and the tip is blank.
    return ConfigDocument::Packaged("tips_tricks").Read<TipAndTrick::TipList>().value_or(TipAndTrick::TipList());
}

// The title screen moves "last_date" before any tip is shown, so the count has a date of its own.
int GetDay() {
    Preferences& preferences = Preferences::Instance();
    const std::string today = FormatDateTime(Today());
    if (!preferences.HasKey(kLastDateKey)) preferences.SetString(kLastDateKey, today);
    // With no date stored, today is the default, so the first day counts as 0. Each change of date
    // adds one, however long the gap: play on Monday and then on Thursday gives 1.
    const bool isAnotherDay = preferences.GetString(kCountedDateKey, today) != today;
    const int day = preferences.GetInt(kDayCountKey) + (isAnotherDay ? 1 : 0);
    preferences.SetInt(kDayCountKey, day);
    preferences.SetString(kCountedDateKey, today);
    return day;
}

Phrase TipRandom(const std::vector<std::string>* group) {
    return group && !group->empty() ? Tr(Random::Pick(*group)) : Phrase(" ");
}

Phrase GetTip(int day) {
    const TipAndTrick::TipList tips = LoadTip();
    const bool hasPaid = PlayerClassifyController::Instance().MoneyValue() != 0;
    return TipRandom(TipAndTrick::ChooseGroup(tips, day, hasPaid, Random::Float(0, 1)));
}

}  // namespace

void TipAndTrick::TipList::Fields(RecordIo& io) {
    io("NewUser", NewUser);
    io("CasualUser", CasualUser);
    io("PaidUser", PaidUser);
}

// Payment matters only after day 15. Day 7 with chance 0.5 gives NewUser, day 8 with 0.8 gives
// PaidUser, and day 16 gives null without a payment.
const std::vector<std::string>* TipAndTrick::ChooseGroup(const TipList& tips, int day, bool hasPaid, float chance) {
    if (day <= kLastNewDay) return chance <= kUsually ? &tips.NewUser : &tips.CasualUser;
    if (day <= kLastCasualDay) return chance <= kUsually ? &tips.CasualUser : &tips.PaidUser;
    if (!hasPaid) return nullptr;
    return chance <= kSometimes ? &tips.CasualUser : &tips.PaidUser;
}

void TipAndTrick::Start() { GetNode().Get<Text>()->Set(GetTip(GetDay())); }

}  // namespace zestora
