#include "foundation/shell/TipAndTrick.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "foundation/config/ConfigDocument.h"
#include "foundation/data/TimeStamps.h"
#include "platform/Preferences.h"

namespace zestora {

namespace {

constexpr const char* kDayCountKey = "total_day_play";
constexpr const char* kLastDateKey = "last_date";
constexpr int kLastNewDay = 7;
constexpr int kLastCasualDay = 15;
constexpr float kUsually = 0.7f;
constexpr float kSometimes = 0.3f;

int GetDay() {
    Preferences& preferences = Preferences::Instance();
    if (!preferences.HasKey(kLastDateKey)) preferences.SetString(kLastDateKey, FormatDateTime(Today()));
    const bool isAnotherDay = ParseDateTime(preferences.GetString(kLastDateKey)) != Today();
    const int day = preferences.GetInt(kDayCountKey) + (isAnotherDay ? 1 : 0);
    preferences.SetInt(kDayCountKey, day);
    return day;
}

}  // namespace

void TipAndTrick::TipList::Fields(RecordIo& io) {
    io("NewUser", NewUser);
    io("CasualUser", CasualUser);
    io("PaidUser", PaidUser);
}

const std::vector<std::string>* TipAndTrick::ChooseGroup(const TipList& tips, int day, bool hasPaid, float chance) {
    if (day <= kLastNewDay) return chance <= kUsually ? &tips.NewUser : &tips.CasualUser;
    if (day <= kLastCasualDay) return chance <= kUsually ? &tips.CasualUser : &tips.PaidUser;
    if (!hasPaid) return nullptr;
    return chance <= kSometimes ? &tips.CasualUser : &tips.PaidUser;
}

void TipAndTrick::Start() {
    const TipList tips = ConfigDocument::Packaged("tips_tricks").Read<TipList>().value_or(TipList());
    const bool hasPaid = Preferences::Instance().GetFloat("user_iap_value") != 0;
    const auto* group = ChooseGroup(tips, GetDay(), hasPaid, Random::Float(0, 1));
    GetNode().Get<Text>()->Set(group && !group->empty() ? Tr(Random::Pick(*group)) : Phrase(" "));
}

}  // namespace zestora
