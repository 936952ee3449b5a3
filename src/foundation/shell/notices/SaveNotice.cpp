#include "foundation/shell/notices/SaveNotice.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Find.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/notices/FullScreenVideo.h"
#include "foundation/shell/notices/SceneCover.h"

namespace zestora {
namespace {

// Below the menu's top bar, clear of the buttons down both sides and of the event banners beneath the bar.
constexpr float kUsualFromTop = 138;
constexpr Vec2 kSize{950, 66};
constexpr float kTextSize = 26;
constexpr float kFadeSeconds = 0.3f;

Phrase MessageOf(SaveFailure failure) {
    return failure == SaveFailure::DiskFull ? Tr("save_failed_disk_full") : Tr("save_failed_unwritable");
}

}  // namespace

void SaveNotice::Awake() {
    banner = &GetNode().FillView().OnLayer(Layer::Notice).AddChild("SaveFailed");
    banner->size = kSize;
    Kit::Box(*banner, "kit/pill", {}, kSize);
    Kit::Icon(*banner, "icons/warning", {-kSize.x / 2 + 56, 0}, 66);
    TextStyle style = Kit::Outlined(kTextSize);
    style.balance = true;  // so that no line holds a last word alone, or in Japanese a last letter and its stop
    message = &Kit::Label(*banner, {}, {40, 0}, {kSize.x - 170, kSize.y - 8}, style);
    banner->SetActive(false);
}

// Above everything, in the scene's free place; a panel or a tutorial's step, which dims the scene, moves it up to the
// top, over the dimmed top bar. A video that takes the screen hides it.
void SaveNotice::Place() {
    if (Find<SceneCover>()) {
        banner->Anchored(Anchor::Top, kAtTheTop);
    } else if (const Spot* spot = Find<Spot>()) {
        banner->Anchored(spot->anchor, spot->position);
    } else {
        banner->Anchored(Anchor::Top, {0, -kUsualFromTop});
    }
    GetNode().alpha = Find<FullScreenVideo>() ? 0 : 1;
}

void SaveNotice::Update() {
    const auto* batch = SaveBatch::TryInstance();
    const SaveFailure failure = batch ? batch->Failure() : SaveFailure::None;
    if (failure != shown) {
        failure == SaveFailure::None ? Hide() : Show(failure);
        shown = failure;
    }
    if (shown != SaveFailure::None) Place();
}

void SaveNotice::Show(SaveFailure failure) {
    message->Set(MessageOf(failure));
    if (shown != SaveFailure::None) return;
    StopTweens(*banner);
    banner->alpha = 1;
    banner->scale = {1, 1};
    banner->SetActive(true);
    Kit::PopIn(*banner);
    PlaySfx("sfx/popup");
}

void SaveNotice::Hide() {
    StopTweens(*banner);
    Animate(*banner).Real().FadeTo(0, kFadeSeconds).Then([this] { banner->SetActive(false); });
}

}  // namespace zestora
