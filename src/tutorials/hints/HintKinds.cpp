/*
 * Defines how the kinds of hint react to a message and creates them from catalogue entries.
 * MakeHint finds the type by the entry's kind. The types read the message's items by position, so
 * the order in which a sender fills them must not change. A hint that returns before Complete
 * stays subscribed and can still react to a later message.
 */
#include "tutorials/hints/HintKinds.h"

#include <map>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/shell/UIController.h"
#include "level/hud/ConditionViolatePanelController.h"
#include "level/hud/RuleIcons.h"
#include "level/hud/ToppanelController.h"
#include "level/loop/GameController.h"
#include "platform/Analytics.h"
#include "stations/base/Machine.h"
#include "stations/kitchen/Kitchen.h"
#include "tutorials/hints/HintPanels.h"

namespace zestora {
namespace {

// The subject becomes the parameter's name and the value is a constant 1, so the events can be
// counted per subject.
void LogLesson(const char* event, int subject) { LogEvent(event, {{std::to_string(subject), 1}}); }

// Outside a level there is no controller, and the answer is false.
bool IsLessonUnderWay() {
    const auto* level = Find<GameController>();
    return level && level->isInLesson;
}

Phrase ByCondition(int condition, const char* noBurn, const char* noToss, const char* noUnserved) {
    switch (static_cast<ConditionKind>(condition)) {
        case ConditionKind::NoBurn: return Tr(noBurn);
        case ConditionKind::NoToss: return Tr(noToss);
        case ConditionKind::NoUnserved: return Tr(noUnserved);
        // A condition without a text of its own gives an empty phrase.
        default: return {};
    }
}

struct ConditionTutorial : GameEvent {
    using GameEvent::GameEvent;
    void Handle(const Message& message) override {
        // Here the condition is item 2 of the message, while the violation hint below finds it in
        // item 0.
        if (message.Int(2) != entry.condition) return;
        ConditionTutorialPanelController::Spawn(
            ByCondition(entry.condition, "tut_burned_condidtion", "tut_throw_condidtion", "tut_cus_leave_condition"),
            SpotOfControl("Condition"), RuleIcon(static_cast<ConditionKind>(entry.condition)));
        Complete();
    }
};

struct TimeLimitTutorial : GameEvent {
    using GameEvent::GameEvent;
    void Handle(const Message& message) override {
        if (message.Int(1) != entry.limit) return;
        // The two spots are joined so that the panel points at the limit's control and its counter
        // together.
        const Spot clock = Joined(SpotOfControl("Limit"), SpotOf(&ToppanelController::Instance().LimitCounter()));
        ConditionTutorialPanelController::Spawn(Tr("tut_time_limit"), clock,
                                                RuleIcon(static_cast<LimitKind>(entry.limit)));
        LogLesson("tut_limit_violate", entry.limit);
        Complete();
    }
};

// It never completes: every violation is pointed out.
struct ConditionViolateTutorial : GameEvent {
    using GameEvent::GameEvent;
    void Handle(const Message& message) override {
        // With no call to Complete, the hint stays on the bus and is not recorded in the save.
        if (message.Int(0) != entry.condition) return;
        ConditionViolatePanelController::Spawn(
            message.Position(1),
            ByCondition(entry.condition, "tut_burn_violate", "tut_throw_violate", "tut_cus_leave_violate"));
        LogLesson("tut_condition_violate", entry.condition);
    }
};

struct HeartGoalTutorial : GameEvent {
    using GameEvent::GameEvent;
    void Handle(const Message& message) override {
        // During a lesson the hint is put off, not used up: it stays subscribed and shows at the
        // next such message after the lesson.
        if (IsLessonUnderWay()) return;
        HeartTutorialPanel::Spawn(message.Position(0));
        Complete();
    }
};

// Dishes of two restaurants may have the same id, so it knows its restaurant too.
struct FoodTutorial : GameEvent {
    using GameEvent::GameEvent;
    void Handle(const Message& message) override {
        if (message.Int(0) != entry.foodId) return;
        const Kitchen* kitchen = Find<Kitchen>();
        // A dish with the same id in another restaurant leaves this hint open for its own kitchen.
        if (!kitchen || kitchen->Data().restaurant != entry.chapter) return;
        // A tutorial scene teaches its customers' dishes itself.
        if (!IsLessonUnderWay()) {
            FoodTutorialPanel::Spawn(entry.foodId, message.Position(1));
            LogLesson("tut_food_first_time", entry.foodId);
        }
        // Unlike the heart hint, this one also completes during a lesson, without a panel or a log
        // entry, so the dish is not explained again later.
        Complete();
    }
};

struct FoodTossTutorial : GameEvent {
    using GameEvent::GameEvent;
    void Handle(const Message& message) override {
        auto* machine = message.Sender<Machine>(2);
        // Without a machine as sender there is nothing to point at, so the hint waits for another
        // message.
        if (!machine) return;
        FoodTossTutorialPanel::Spawn(*machine);
        LogLesson("tut_food_burned", machine->id);
        Complete();
    }
};

struct PlayBtnTutorial : GameEvent {
    using GameEvent::GameEvent;
    void Handle(const Message& message) override {
        // Both chapter and level must match; the right level number in another chapter is not
        // enough.
        if (message.Int(0) != entry.chapter || message.Int(1) != entry.level) return;
        PlayBtnTutorialPanel::Spawn();
        Complete();
    }
};

struct Level3ReadyCookingTutorial : GameEvent {
    static constexpr std::size_t kChapterItem = 3;
    static constexpr std::size_t kLevelItem = 4;

    using GameEvent::GameEvent;
    void Handle(const Message& message) override {
        // Level is item 4, so a message needs at least five items; shorter ones are ignored before
        // anything is read from them.
        if (message.data.size() <= kLevelItem) return;
        if (message.Int(kChapterItem) != entry.chapter || message.Int(kLevelItem) != entry.level) return;
        // If that level already has a state above 0, the hint does nothing and stays open.
        if (DataController::Instance().GetLevelState(3, 1) > 0) return;
        // This kind opens no panel itself; its effect is to switch going back off.
        UIController::Instance().CanBack = false;
        Complete();
    }
};

// Gives the constructors one common signature, so that plain function pointers to them fit in the
// table below.
template <class Kind>
std::unique_ptr<GameEvent> Make(HintEntry entry) {
    return std::make_unique<Kind>(std::move(entry));
}

}  // namespace

// The keys are the kind names used in hints.json and by LoadDishHints, so a new type needs a row
// here. An unknown kind gives null, which the caller has to handle.
std::unique_ptr<GameEvent> MakeHint(HintEntry entry) {
    static const std::map<std::string, std::unique_ptr<GameEvent> (*)(HintEntry)> kKinds{
        {"ConditionTutorial", Make<ConditionTutorial>},
        {"ConditionViolateTutorial", Make<ConditionViolateTutorial>},
        {"TimeLimitTutorial", Make<TimeLimitTutorial>},
        {"HeartGoalTutorial", Make<HeartGoalTutorial>},
        {"FoodTutorial", Make<FoodTutorial>},
        {"FoodTossTutorial", Make<FoodTossTutorial>},
        {"PlayBtnTutorial", Make<PlayBtnTutorial>},
        {"Level3ReadyCookingTutorial", Make<Level3ReadyCookingTutorial>},
    };
    const auto kind = kKinds.find(entry.kind);
    return kind == kKinds.end() ? nullptr : kind->second(std::move(entry));
}

}  // namespace zestora
