/*
 * Turns shared, read-only rig data into a tree of nodes and animates it with keyframed clips.
 * Awake builds the nodes once; after that Update only moves time and blend forward, and Pose works
 * out what the nodes and sprites show. The view list, the data's parts and each clip's tracks
 * share one order, so a single index serves all three. Play keeps the outgoing clip at the time it
 * had reached, and Pose mixes from that still pose into the new clip.
 */
#include "engine/anim/Rig.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/RigData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"

namespace zestora {
namespace {

constexpr float kCrossFadeSeconds = 0.12f;

// Without a clip this is the rest pose. The part's own position, rotation and scale are left out
// because they sit on the outer node.
PartPose PoseAt(const RigPart& part, std::size_t index, const RigClip* clip, float time) {
    PartPose pose{.alpha = part.alpha, .picture = &part.picture};
    if (clip) clip->tracks[index].Sample(time, pose);
    return pose;
}

}  // namespace

// Each member is built from the one before it, so their order of declaration in the class matters.
Rig::Rig(std::string rigName) : source(std::move(rigName)), data(RigData::Load(source)), variables(data->variables) {}

void Rig::Awake() {
    // A parent is listed before its children, so its view already exists here. Children hang on
    // the parent's inner node and so follow its clips.
    for (const RigPart& part : data->parts) {
        // The outer node is the part's place, which game code may change; clips move the inner one.
        Node& place = (part.parent < 0 ? GetNode() : *parts[part.parent].node).AddChild(part.name, part.position);
        place.rotation = part.rotation;
        place.scale = part.scale;
        place.z = part.z;
        Sprite& sprite = place.Make<Sprite>({});
        sprite.color = part.color;
        sprite.additive = part.additive;
        parts.push_back({&sprite.GetNode(), &sprite});
    }
}

Rig& Rig::SetSkin(const std::string& skin) {
    if (const auto found = data->skins.find(skin); found != data->skins.end()) {
        // What the last skin set and this one does not goes back to the rig's default.
        if (const auto last = data->skins.find(variables["skin"]); last != data->skins.end()) {
            for (const auto& [name, value] : last->second) {
                variables[name] = data->variables.contains(name) ? data->variables.at(name) : "";
            }
        }
        for (const auto& [name, value] : found->second) variables[name] = value;
    }
    return SetVariable("skin", skin);
}

Rig& Rig::SetVariable(const std::string& name, const std::string& value) {
    variables[name] = value;
    // Pose compares picture pointers, which a changed variable does not alter; forgetting them
    // makes it expand the names again.
    for (PartView& part : parts) part.pattern = nullptr;
    return *this;
}

Rig& Rig::Play(const std::string& clipName, bool loop, float clipSpeed) {
    const auto found = data->clips.find(clipName);
    if (found == data->clips.end()) {
        // An unknown clip leaves the current one running.
        if (!data->parts.empty()) Log::Error("Rig \"{}\" has no clip \"{}\"", source, clipName);
        return *this;
    }
    // A rig that stands still would be caught halfway between the two clips.
    const bool moves = timeScale > 0 && (realTime || Time::Scale() > 0);
    fading = playing;
    // Restarting the same clip, or playing the first one, skips the fade.
    blend = playing.clip && playing.clip != &found->second && moves ? 0 : 1;
    playing = {&found->second, 0};
    currentName = clipName;
    loops = loop;
    speed = clipSpeed;
    finished = false;
    return *this;
}

bool Rig::HasClip(const std::string& clipName) const { return data->clips.contains(clipName); }

Node* Rig::Part(const std::string& partName) const {
    // The index found in the data is used on the views, so Awake must have run.
    const auto found = std::ranges::find(data->parts, partName, &RigPart::name);
    return found == data->parts.end() ? nullptr : parts[found - data->parts.begin()].node;
}

void Rig::Update() {
    // A short clip can end before its fade does, so both must be over. This also guards the clip
    // pointer, which is null until Play clears the finished flag.
    if (finished && blend == 1) return;
    const float delta = (realTime ? Time::RealDelta() : Time::Delta()) * timeScale;
    blend = std::min(1.f, blend + delta / kCrossFadeSeconds);
    if (finished) return;
    playing.time += delta * speed;
    if (playing.time < playing.clip->length) return;
    // Looping keeps the overshoot: with length 0.5, time 0.53 becomes 0.03.
    playing.time = loops ? std::fmod(playing.time, playing.clip->length) : playing.clip->length;
    // Set before the signal, so that a handler calling Play is not overruled. The name is copied
    // for the same reason: Play overwrites it.
    finished = !loops;
    onComplete.Emit(std::string(currentName));
}

void Rig::Pose() {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        PartPose pose = PoseAt(data->parts[i], i, playing.clip, playing.time);
        if (blend < 1) {
            const PartPose from = PoseAt(data->parts[i], i, fading.clip, fading.time);
            pose.position = glm::mix(from.position, pose.position, blend);
            // Turns the short way round: from 350 to 10 the difference of -340 becomes 20, so
            // halfway is 360.
            pose.rotation = from.rotation + std::remainder(pose.rotation - from.rotation, 360.f) * blend;
            pose.scale = glm::mix(from.scale, pose.scale, blend);
            pose.alpha = glm::mix(from.alpha, pose.alpha, blend);
        }
        PartView& part = parts[i];
        part.node->position = pose.position;
        part.node->rotation = pose.rotation;
        part.node->scale = pose.scale;
        part.node->tint = pose.color;
        part.node->alpha = pose.alpha;
        // A hidden part does not note its new picture, so the picture is set once the part becomes
        // visible.
        if (pose.alpha > 0 && std::exchange(part.pattern, pose.picture) != pose.picture) {
            part.sprite->Set(Expand(*pose.picture));
        }
    }
}

// Replaces the first braced name and searches again from the start, so braces inside a value are
// filled too. With skin as "red", "{skin}/arm" becomes "red/arm".
std::string Rig::Expand(const std::string& pattern) const {
    constexpr int kMostVariables = 16;  // a value may name further variables, even itself
    std::string name = pattern;
    for (int i = 0; i < kMostVariables; ++i) {
        const std::size_t open = name.find('{');
        const std::size_t close = name.find('}', open);
        if (close == std::string::npos) break;
        const auto value = variables.find(name.substr(open + 1, close - open - 1));
        if (value == variables.end() || value->second.empty()) return {};
        name.replace(open, close - open + 1, value->second);
    }
    return name;
}

}  // namespace zestora
