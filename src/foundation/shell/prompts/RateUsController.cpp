/*
 * Builds a row of tappable stars and routes the chosen rating. A tap stores the count in
 * currentStar and reveals Continue, which saves the count and then closes the panel before the
 * next step opens. Leaving through Later writes nothing, so the stored rating stays as it was.
 */
#include "foundation/shell/prompts/RateUsController.h"

#include "foundation/kit/Kit.h"
#include "foundation/shell/Links.h"
#include "foundation/shell/prompts/ChefCorner.h"
#include "foundation/shell/prompts/FeedbackController.h"
#include "platform/Preferences.h"

namespace zestora {

namespace {

constexpr const char* kRatingKey = "rating";
constexpr int kStarCount = 5;

// Five stars wink, three and four think, one and two look sad.
const char* ChefFor(int stars) {
    if (stars == kStarCount) return "chef/portrait_wink";
    return stars > 2 ? "chef/portrait_think" : "chef/portrait_sad";
}

}  // namespace

void RateUsController::Spawn(bool forceSpawn) {
    if (forceSpawn || Preferences::Instance().GetInt(kRatingKey) < kStarCount) SpawnPanel<RateUsController>();
}

void RateUsController::OnClickStar(int star) {
    currentStar = star;
    // Tapping 3 lights indices 0 to 2 and clears 3 and 4, so a lower second choice takes stars
    // away again.
    for (int i = 0; i < kStarCount; ++i) Kit::Bump(stars[i]->SetActive(i < currentStar));
    chef->Set(ChefFor(star));
    // Continue appears on the first tap only, so by the time it can be pressed currentStar is at
    // least 1.
    if (!continueBtn->IsActiveSelf()) Kit::PopIn(continueBtn->SetActive(true));
}

void RateUsController::OnClickContinue() {
    if (!IsOpen()) return;
    Preferences::Instance().SetInt(kRatingKey, currentStar);
    currentStar == kStarCount ? OnClickOpenStore() : ShowFeedback();
}

void RateUsController::ShowFeedback() {
    // The next prompt opens only if this panel really closed.
    if (CloseAtOnce()) FeedbackController::Spawn();
}

void RateUsController::OnClickOpenStore() {
    if (CloseAtOnce()) OpenStorePage();
}

void RateUsController::Build() {
    closeSeconds = 0.3f;
    Node& body = Frame(Tr("rate_title"), kPromptSize, Kit::Tone::Gold);
    chef = &AddChefCorner(body, "happy", Tr("rate_text"), 200);

    Node& row = Kit::Row(body, {kPromptColumn, -48}, 10);
    for (int star = 1; star <= kStarCount; ++star) {
        auto& button =
            Kit::PictureButton(
                row, fmt::format("Star{}", star), "icons/star_empty", {}, [this, star] { OnClickStar(star); }, 124)
                .SetSound("sfx/star");
        // The filled star lies on the empty one's face and starts inactive; star n is stored at
        // index n - 1.
        stars.push_back(&Kit::Icon(button.Face(), "icons/star", {}, 124).GetNode().SetActive(false));
    }

    Node& buttons = Kit::Row(body, {kPromptColumn, -206}, 30);
    Kit::TextButton(buttons, "Later", Kit::Tone::Orange, Tr("later"), {}, [this] { OnClickLater(); }, {310, 116});
    continueBtn = &Kit::TextButton(buttons, "Continue", Kit::Tone::Green, Tr("continue"), {},
                                   [this] { OnClickContinue(); }, {310, 116})
                       .SetVisible(false)
                       .GetNode();
}

}  // namespace zestora
