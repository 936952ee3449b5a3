// The body of every level map, main or event: shelves of levels, the card of the selected level, and Play.
// It fills a frame of DetailLook::kFrameSize. A derived map says which levels are shown and what each one offers.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "menu/levels/LevelBtnController.h"
#include "menu/levels/LevelCard.h"

namespace zestora {

class LevelBtnContainer;
class RestaurantStore;
class ScrollView;

class LevelMap : public Component {
public:
    struct Pace {
        double playDelay;      // seconds from the tap on Play to the level
        float minScrollSpeed;  // pixels a second
    };

    void OnSelectLevel(LevelBtnController& levelBtn);
    // Spends an energy and the chosen boosters, and loads the selected level.
    void OnClickPlay();
    // Empties the map and hides it.
    void HidePanel();

    void FocusLevel(int level);
    void FocusBoxKey();
    // Null for a level that is not on the map.
    LevelBtnController* GetLevelBtn(int id) const;
    virtual int GetFocusLevelIndex() const { return focusLevelIndex; }
    int Chapter() const { return chapter; }
    // A level is being started or a box is opening: the map must stay as it is until that is over.
    bool IsBusy() const { return isLockUI; }
    void SetBusy(bool busy) { isLockUI = busy; }

protected:
    LevelMap(RestaurantStore& progress, Pace mapPace) : store(progress), pace(mapPace) {}

    // Shows the map afresh with levels 1 to `lastLevel`; the focus level selects itself a moment later.
    // Returns the place of the key box, which has a shelf under it only `withKeyBox`.
    Node& ShowLevels(int chapterId, int lastLevel, int focusLevel, bool withKeyBox);
    // Looks at a level without gliding there.
    void JumpToLevel(int level);
    LevelCard& Card() const { return *card; }

    virtual void AddLevelBtn(Node& place, const LevelData& level, LevelStanding standing) = 0;
    virtual LevelOffer OfferOf(const LevelData& level) const = 0;
    virtual void OnPlayAccepted(const LevelData& /*level*/) {}
    // Asked once the play has been paid for.
    virtual std::string ChooseScene(const LevelData& level);

    void Awake() override;

    RestaurantStore& store;

private:
    void Update() override;
    void Clear();
    void ShowDetailLevel(int id);
    void Play(const LevelData& level);

    Pace pace;
    int chapter = 0;
    int focusLevelIndex = 1;
    ScrollView* shelves = nullptr;
    LevelCard* card = nullptr;
    std::vector<LevelBtnContainer*> activeLvlContainer;
    Handle<LevelBtnController> currentLevelBtn;
    float targetScrollValue = 0;
    bool isScrollDirty = false;
    bool isLockUI = false;
};

}  // namespace zestora
