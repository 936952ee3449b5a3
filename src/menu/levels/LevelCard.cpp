/*
 * Draws the card for the selected level. Awake builds every part once, including parts that share
 * a place, and Show then fills in the texts and switches parts on or off to suit the offer. The
 * goal tiles are the exception: ShowGoals destroys and rebuilds them on each Show, because their
 * number depends on the level. Taps leave through the two callbacks, which the owning map sets.
 */
#include "menu/levels/LevelCard.h"

#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Kit.h"
#include "level/boosters/ItemBtnController.h"
#include "menu/detail/DetailLook.h"
#include "menu/levels/SubLevelBtnController.h"

namespace zestora {
namespace {

using DetailLook::kActionPlace;
using DetailLook::kActionSize;
using DetailLook::kCardWidth;

constexpr float kGap = 16;
constexpr float kGoalsY = 66;
constexpr float kGoalHeight = 196;

// One tile's content. An empty value marks a rule that has no number, and AddGoal then lays the
// tile out differently.
struct Goal {
    const char* picture;
    Phrase value;
    Phrase caption;
};

// Hearts and dishes are tested by name; whatever other kind comes is shown as coins.
Goal ObjectiveOf(const LevelData& level) {
    const std::string value = std::to_string(level.Objective());
    if (level.ObjectiveType() == ObjectiveKind::Hearts) return {"icons/heart", value, Tr("level_goal_hearts")};
    if (level.ObjectiveType() == ObjectiveKind::Dishes) return {"icons/dish", value, Tr("level_goal_dishes")};
    return {"icons/coins", value, Tr("level_goal_coins")};
}

Goal LimitOf(const LevelData& level) {
    const int limit = level.Limit();
    if (level.LimitType() == LimitKind::Customers) {
        return {"icons/customer", std::to_string(limit), Tr("level_limit_customers")};
    }
    // A limit of 125 seconds reads 2:05; the padding keeps it from reading 2:5.
    return {"icons/clock", fmt::format("{}:{:02}", limit / kSecondsPerMinute, limit % kSecondsPerMinute),
            Tr("level_limit_time")};
}

// Call it only for a level that has a condition: None would fall through to the last line and be
// shown as the no-leave rule.
Goal ConditionOf(const LevelData& level) {
    if (level.ConditionType() == ConditionKind::NoBurn) return {"icons/no_burn", {}, Tr("level_rule_no_burn")};
    if (level.ConditionType() == ConditionKind::NoToss) return {"icons/no_toss", {}, Tr("level_rule_no_toss")};
    return {"icons/no_leave", {}, Tr("level_rule_no_leave")};
}

void AddGoal(Node& row, const Goal& goal, float x, float width) {
    Node& tile = Kit::Box(row, "kit/inset", {x, 0}, {width, kGoalHeight}).GetNode();
    Kit::Glow(tile, {0, 42}, 170, {});
    Kit::Icon(tile, goal.picture, {0, 42}, 92);
    // Without a number the caption takes over the space of both texts, so it gets a taller box and
    // the accent colour.
    if (goal.value.text.empty()) {
        Kit::Label(tile, goal.caption, {0, -48}, {width - 16, 92}, Kit::Ink(27, Align::Centre, Kit::kAccent));
        return;
    }
    Kit::Label(tile, goal.value, {0, -26}, {width - 16, 56}, Kit::Outlined(48));
    Kit::Label(tile, goal.caption, {0, -70}, {width - 16, 36}, Kit::Ink(27));
}

}  // namespace

void LevelCard::Awake() {
    Node& card = GetNode();
    heading = &Kit::Label(card, {}, {0, 314}, {kCardWidth - 80, 70}, Kit::Outlined(56, Align::Centre, Kit::kYellow));
    for (int i = 0; i < kMaxLevelState; ++i) {
        // Markers stand 236 apart from x = -236 on, so the second is at the centre. Each is told
        // its win number, counted from 1.
        Node& place = card.AddChild("Pass", {static_cast<float>(i - 1) * 236, 220});
        subLevelBtns[i] = &place.Add<SubLevelBtnController>(i + 1);
    }
    detailLevel = &card.AddChild("Goals", {0, kGoalsY});
    extraJob = &card.AddChild("ExtraJob", {250, 316}).Rotated(-6);
    Kit::Tag(*extraJob, Tr("level_extra_job"), {}, 216, Kit::Tone::Gold);

    // Lies exactly where the goals are, so Show must never leave both active.
    notify = &Kit::Box(card, "kit/card_gold", {0, kGoalsY}, {kCardWidth, kGoalHeight}).GetNode();
    Kit::Icon(*notify, "icons/trophy", {-240, 4}, 150);
    Kit::Sparkles(*notify, {-240, 4}, {150, 150});
    Kit::Label(*notify, Tr("level_mastered"), {84, 4}, {470, 170}, Kit::Ink(32));

    boosters = &BoosterRow::Create(card, {0, -146});

    auto& play = Kit::TextButton(
        card, "Play", Kit::Tone::Green, Tr("play"), kActionPlace, [this] { onPlay(); }, kActionSize);
    playBtn = &play.SetIcon("icons/energy").SetPulsing(true).GetNode();
    findExtraJobBtn = &Kit::TextButton(
                           card, "FindExtraJob", Kit::Tone::Orange, Tr("level_find_extra_job"), kActionPlace,
                           [this] { onFindExtraJob(); }, kActionSize)
                           .GetNode();
    passed = &Kit::Amount(card, "icons/tick", Tr("level_passed"), kActionPlace, {kCardWidth, 84},
                          Kit::Ink(46, Align::Centre, Kit::kLeaf))
                  .GetNode();
}

void LevelCard::Show(const LevelData& level, int wins, LevelOffer offer) {
    heading->Set(Tr("level_heading", level.id));
    // With one win and the key at the second, marker 1 is lit and marker 2 carries the key.
    for (int i = 0; i < kMaxLevelState; ++i) subLevelBtns[i]->Init(i < wins, i + 1 == level.key);
    ShowGoals(level);

    const bool isMastered = offer == LevelOffer::Mastered;
    detailLevel->SetActive(!isMastered);
    notify->SetActive(isMastered);
    // Play, this button and the passed label share kActionPlace. Each offer turns on exactly one
    // of them: Play and ExtraJob the first, Mastered the second, Passed the third. A new
    // LevelOffer needs its own choice here.
    findExtraJobBtn->SetActive(isMastered);
    extraJob->SetActive(offer == LevelOffer::ExtraJob);
    passed->SetActive(offer == LevelOffer::Passed);
    playBtn->SetActive(IsPlayable(offer));
}

void LevelCard::ShowGoals(const LevelData& level) {
    std::vector<Goal> goals{ObjectiveOf(level), LimitOf(level)};
    if (level.ConditionType() != ConditionKind::None) goals.push_back(ConditionOf(level));

    detailLevel->DestroyChildren();
    // One gap is added to the width because there is one gap fewer than tiles. On a card 584 wide,
    // three goals get a pitch of 200, tiles 184 wide and centres at -200, 0 and 200; two goals get
    // a pitch of 300 and centres at -150 and 150.
    const float pitch = (kCardWidth + kGap) / static_cast<float>(goals.size());
    float x = (pitch - kCardWidth - kGap) / 2;
    for (const Goal& goal : goals) {
        AddGoal(*detailLevel, goal, x, pitch - kGap);
        x += pitch;
    }
}

// Hides all markers but the first and centres that one. Show changes neither their visibility nor
// their position, so this holds for later levels too.
void LevelCard::ShowOnePass() {
    for (SubLevelBtnController* marker : subLevelBtns) marker->GetNode().SetActive(marker == subLevelBtns.front());
    subLevelBtns.front()->GetNode().position.x = 0;
}

void LevelCard::DropChosenBoosters() { boosters->OnSelectLevelChange(); }

}  // namespace zestora
