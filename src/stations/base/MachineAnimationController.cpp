/*
 * Builds a station's rigs, sprites and effects once in Awake, then switches them together as the
 * cooking state changes. The machine's pictures hang on named parts of the body rig, and each
 * portion has a food rig of its own. PlayAnimation records the shown state, which SetProgress and
 * SetPaused read to decide whether food fades and which effect may run. Calls that play, pause or
 * add dishes need Awake to have run.
 */
#include "stations/base/MachineAnimationController.h"

#include "engine/anim/Rig.h"
#include "engine/anim/Tween.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "stations/base/CookingEffects.h"
#include "stations/base/PortionView.h"
#include "stations/base/ShowFirst.h"

namespace zestora {

namespace {

using enum MachineStates;

struct StateNames {
    const char* clip;
    const char* drawing;
};
// Indexed by the value of MachineStates, so the rows must keep the order of that enum.
constexpr StateNames kStates[] = {{"idle", "idle"}, {"lv1", "cooking"}, {"lv2", "done"}, {"lv3", "burned"}};

constexpr float kEffectDepth = -0.5f;
constexpr Vec2 kAboveFood{0, 36};
constexpr float kStreamPictureLength = 60;

// A rig of somebody's own may lack a part; what would hang there then stays still.
Node& PartOf(Rig& rig, const std::string& name) {
    Node* part = rig.Part(name);
    return part ? *part : rig.GetNode();
}

}  // namespace

MachineAnimationController::MachineAnimationController(std::string bodyPicture, StationLook stationLook, Skin levels)
    : picture(std::move(bodyPicture)), look(std::move(stationLook)), skin(levels) {}

void MachineAnimationController::Awake() {
    body = &GetNode().Make<Rig>({}, look.style.rig);
    body->SetSkin(std::to_string(skin.bodyLevel));
    parts.push_back({picture, &PartOf(*body, "back").Make<Sprite>({})});
    for (const Vec2& at : look.foodAt) AddPortion(at);
    // The dishes hang on the first portion's rig, so the entry needs at least one place in foodAt,
    // and the portions must be added before this.
    dishes = &PartOf(*foodRigs.front(), "food").AddChild();
    parts.push_back({look.front, &PartOf(*body, "front").Make<Sprite>({})});
    parts.push_back({look.tool, &PartOf(*body, "tool").Make<Sprite>({})});
    if (Node* tool = body->Part("tool")) tool->Parent()->position += look.toolAt;

    if (look.stream) AddStream(*look.stream);
    AddEffect(Working, look.style.effect);
    if (look.steams) AddEffect(Completed, "steam");
    AddEffect(Burned, "smoke");
    // Comes last because it touches the rigs, sprites, dishes and effects made above.
    PlayAnimation(Standby);
}

void MachineAnimationController::AddPortion(Vec2 at) {
    Rig& rig = PartOf(*body, "seat").AddChild({}, at).Scaled(look.foodScale).Add<Rig>(look.style.foodRig);
    rig.SetSkin(std::to_string(skin.foodLevel));
    foodRigs.push_back(&rig);
    portions.push_back(&PartOf(rig, "food").Make<PortionView>({}, look.food, skin.foodLevel));
}

void MachineAnimationController::AddStream(const PourStream& pour) {
    stream = &GetNode().AddChild({}, pour.at);
    Sprite& jet = stream->Make<Sprite>({}, "stations/stream");
    jet.color = pour.color;
    // A stream 90 long gets a stretch of 1.5. Both steps of the loop below repeat that height, so
    // only the width wobbles.
    const float stretch = pour.length / kStreamPictureLength;
    jet.GetNode().scale.y = stretch;
    Animate(jet.GetNode()).ScaleTo({0.75f, stretch}, 0.09f).ScaleTo({1.1f, stretch}, 0.11f).Loop();
}

void MachineAnimationController::AddEffect(MachineStates state, std::string_view name) {
    const auto style = CookingEffect(name);
    if (!style) return;
    // Without a place of its own the effect sits 36 above the first portion: food at (10, 20) puts
    // it at (10, 56).
    Node& source = GetNode().AddChild({}, look.effectAt.value_or(look.foodAt.front() + kAboveFood));
    source.z = kEffectDepth;
    effects.push_back({state, &source.Add<Particles>(*style)});
}

void MachineAnimationController::PlayAnimation(MachineStates state) {
    shown = state;
    const StateNames& names = kStates[static_cast<int>(state)];
    const bool isCooking = state == Working;
    const float speed = isCooking ? cookingSpeed : 1;

    body->Play(names.clip, isCooking && loopsBodyWhileCooking, speed);
    for (Rig* rig : foodRigs) rig->Play(names.clip, isCooking, speed);
    for (const Part& part : parts) part.sprite->Set(PictureIn(part.picture, names.drawing, skin.bodyLevel));
    for (PortionView* portion : portions) portion->Show(state);
    dishes->SetActive(state != Standby).tint = StandInTint(state);
    for (const Effect& effect : effects) effect.particles->SetEmitting(effect.state == state);
    if (stream) {
        // The stream starts with no height and grows to full between 0.1 and 0.25 seconds. This
        // scales the outer node, while the endless wobble from AddStream scales the jet inside it,
        // so the two do not clash.
        stream->SetActive(isCooking).scale.y = 0;
        if (isCooking) Animate(*stream, "Fall").Delay(0.1f).ScaleTo(1, 0.15f, Ease::QuadIn);
    }
}

void MachineAnimationController::SetProgress(float progress) {
    if (shown != Working) return;
    for (PortionView* portion : portions) portion->SetProgress(progress);
}

void MachineAnimationController::SetPaused(bool paused) {
    const float timeScale = paused ? 0 : 1;
    if (pausesBody) body->timeScale = timeScale;
    for (Rig* rig : foodRigs) rig->timeScale = timeScale;
    // Resuming starts only the effects that belong to the shown state.
    for (const Effect& effect : effects) effect.particles->SetEmitting(!paused && effect.state == shown);
    if (stream) stream->SetActive(!paused && shown == Working);
}

void MachineAnimationController::LimitPortions(int count) { ShowFirst(foodRigs, count); }

void MachineAnimationController::AddDish(const std::vector<PlacedPicture>& pictures) { AddPictures(*dishes, pictures); }

void MachineAnimationController::ShowDish(std::size_t index) {
    std::size_t position = 0;
    // An index past the last dish hides them all.
    for (Node* dish : dishes->Children()) dish->SetActive(position++ == index);
}

Rect MachineAnimationController::Bounds() const {
    // Measured from the done pictures whatever state is shown, so the result does not change as
    // the station cooks.
    PictureBounds bounds;
    bounds.Add(PictureIn(picture, "done", skin.bodyLevel)).Add(PictureIn(look.front, "done", skin.bodyLevel));
    for (const Vec2& at : look.foodAt) bounds.Add(PictureIn(look.food, "done", skin.foodLevel), at, look.foodScale);
    return bounds.Get();
}

}  // namespace zestora
