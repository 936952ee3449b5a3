#include "foundation/shell/notices/SaveNotice.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Find.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"

namespace zestora {
namespace {

// Below the menu's top bar, clear of the buttons down both sides.
constexpr float kUsualFromTop = 165;
constexpr Vec2 kSize{1240, 80};
constexpr float kFadeSeconds = 0.3f;

Phrase MessageOf(SaveFailure failure) {
    return failure == SaveFailure::DiskFull ? Tr("save_failed_disk_full") : Tr("save_failed_unwritable");
}

}  // namespace

void SaveNotice::Awake() {
    // Beneath the panels, which would otherwise have some of their controls under it wherever it stood.
    Node& root = GetNode().FillView().OnLayer(Layer::Hud);
    banner = &root.AddChild("SaveFailed").Anchored(Anchor::Top, {0, -kUsualFromTop});
    banner->size = kSize;
    Kit::Box(*banner, "kit/pill", {}, kSize);
    Kit::Icon(*banner, "icons/warning", {-kSize.x / 2 + 56, 0}, 66);
    message = &Kit::Label(*banner, {}, {40, 0}, {kSize.x - 180, kSize.y - 12}, Kit::Outlined(30));
    banner->SetActive(false);
}

void SaveNotice::Update() {
    const auto* batch = SaveBatch::TryInstance();
    const SaveFailure failure = batch ? batch->Failure() : SaveFailure::None;
    if (failure != shown) {
        failure == SaveFailure::None ? Hide() : Show(failure);
        shown = failure;
    }
    // It follows the player from scene to scene.
    if (shown != SaveFailure::None) {
        const Spot* spot = Find<Spot>();
        banner->Anchored(Anchor::Top, {0, -(spot ? spot->fromTop : kUsualFromTop)});
    }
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
