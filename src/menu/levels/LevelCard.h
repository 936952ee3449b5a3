// The right half of a level map: the selected level's wins and goals, the boosters, and Play.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "foundation/config/LevelData.h"

namespace zestora {

class BoosterRow;
class SubLevelBtnController;
class Text;

enum class LevelOffer {
    Play,
    ExtraJob,  // won three times, and playable all the same
    Mastered,  // won three times: the card points to the extra job
    Passed,    // an event level, which is won once
};

inline bool IsPlayable(LevelOffer offer) { return offer == LevelOffer::Play || offer == LevelOffer::ExtraJob; }

class LevelCard : public Component {
public:
    void Show(const LevelData& level, int wins, LevelOffer offer);
    // For levels that are won only once.
    void ShowOnePass();
    // For another level, the boosters that were ticked for the last one are put back.
    void DropChosenBoosters();
    Node& PlayButton() const { return *playBtn; }

    Callback onPlay;
    Callback onFindExtraJob;

private:
    void Awake() override;
    void ShowGoals(const LevelData& level);

    Text* heading = nullptr;
    std::array<SubLevelBtnController*, kMaxLevelState> subLevelBtns{};
    Node* detailLevel = nullptr;
    Node* extraJob = nullptr;
    Node* notify = nullptr;
    BoosterRow* boosters = nullptr;
    Node* playBtn = nullptr;
    Node* findExtraJobBtn = nullptr;
    Node* passed = nullptr;
};

}  // namespace zestora
