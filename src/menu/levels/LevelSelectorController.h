// The level map of the main restaurants, on the first tab of the restaurant panel.
#pragma once

#include "menu/levels/LevelMap.h"

namespace zestora {

class KeyBoxBtnController;
struct LevelRange;

class LevelSelectorController : public LevelMap {
public:
    LevelSelectorController();

    void Init(int chapterId);
    // For the key box, once it is open: shows the next range and its reward, or completes the restaurant.
    void OnClickOpenLevelBox();
    // Scrolls to the first level that still holds its key.
    void FocusCurrentLevel();
    void OnFindExtraJob();
    int GetFocusLevelIndex() const override;

private:
    void Awake() override;
    void ShowRange(int chapterId, const LevelRange& range, int focusLevel, bool withKeyBox);
    void AddLevelBtn(Node& place, const LevelData& level, LevelStanding standing) override;
    LevelOffer OfferOf(const LevelData& level) const override;
    std::string ChooseScene(const LevelData& level) override;

    Handle<KeyBoxBtnController> keyBox;
};

}  // namespace zestora
