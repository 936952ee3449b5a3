#include "foundation/shell/notices/SaveNotice.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Find.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/UIController.h"

namespace zestora {
namespace {

// Below the menu's top bar, clear of the buttons down both sides.
constexpr float kUsualFromTop = 165;
// While a panel is open: over the dimmed top bar, between its first meter and its last, above every panel's title.
constexpr float kOverPanelsFromTop = 56;
constexpr Vec2 kSize{1000, 84};
constexpr float kFadeSeconds = 0.3f;

Phrase MessageOf(SaveFailure failure) {
    return failure == SaveFailure::DiskFull ? Tr("save_failed_disk_full") : Tr("save_failed_unwritable");
}

}  // namespace

void SaveNotice::Awake() {
    banner = &GetNode().FillView().AddChild("SaveFailed");
    banner->size = kSize;
    Kit::Box(*banner, "kit/pill", {}, kSize);
    Kit::Icon(*banner, "icons/warning", {-kSize.x / 2 + 56, 0}, 66);
    message = &Kit::Label(*banner, {}, {40, 0}, {kSize.x - 170, kSize.y - 10}, Kit::Outlined(28));
    banner->SetActive(false);
}

// With no panel open it lies beneath them, in the scene's free place; an open panel lifts it over the dimmed top.
void SaveNotice::Place() {
    const bool isOverPanels = UIController::Instance().StackLenght() > 0;
    float fromTop = kUsualFromTop;
    if (isOverPanels) {
        fromTop = kOverPanelsFromTop;
    } else if (const Spot* spot = Find<Spot>()) {
        fromTop = spot->fromTop;
    }
    banner->OnLayer(isOverPanels ? Layer::System : Layer::Hud);
    banner->Anchored(Anchor::Top, {0, -fromTop});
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
