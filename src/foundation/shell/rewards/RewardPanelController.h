// The pop-up through which rewards are handed out: it lists them, pays on the claim, and can double for a video.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "foundation/kit/Panel.h"
#include "foundation/kit/Reward.h"

namespace zestora {

struct RewardOptions {
    bool canDouble = false;
    std::string adsName{};  // the video's placement
    Callback onClose{};     // right after paying, while the pop-up is still fading
    bool isShowUnlockResPack = false;
};

class RewardPanelController : public Panel {
public:
    // The active scene's pop-up, made on first use.
    static RewardPanelController& InScene();

    // A reward that comes while another is shown waits its turn. Until its claim it is kept in the
    // save, so record its source as claimed now, not in `onClose`.
    void Init(Reward reward, RewardOptions options = {});
    void OnClickClaim();
    void OnClickWatchAds();
    void OnHide() override { OnClickClaim(); }
    // Gives the reward up.
    void HidePopup();
    // Adds an item, doubled when the reward was.
    void InCreaseAvt(ItemType item, int quantity) const;

private:
    struct Offer {
        std::vector<RewardEntry> entries;
        RewardOptions options;
    };

    void Build() override;
    void ShowNext();
    void LayOut(bool offersVideo);
    Offer TakeOffer();
    void AfterClosing(bool showsUnlockPack);

    std::deque<Offer> offers;  // the first is the one on show
    int claims = 0;            // tells a late video which reward it was for
    int multiple = 1;
    bool awaitsVideo = false;
    bool isDoublingKept = false;  // a watched video's half of the reward on show is in the save
};

inline void ShowReward(Reward reward, RewardOptions options = {}) {
    RewardPanelController::InScene().Init(std::move(reward), std::move(options));
}

}  // namespace zestora
