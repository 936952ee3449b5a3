/*
 * Reads rig files into RigData and samples their keyed tracks at a given time. Load is the way in:
 * it keeps one shared result per name and catches what the readers throw, so one bad field rejects
 * the whole rig. Parts are read before clips, because a clip stores its tracks by part index. The
 * checks made while reading, such as key order and positive length, are what sampling and looping
 * later rely on.
 */
#include "engine/anim/RigData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace zestora {
namespace {

using Variables = std::map<std::string, std::string>;

// Nothing here removes an entry, so a rig stays loaded as long as the cache does.
struct RigCache {
    std::map<std::string, std::shared_ptr<const RigData>> rigs;
};

template <class T>
T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Before the first key and after the last, the nearest key's value holds. No keys leave the value
// untouched.
template <class T>
void SampleKeys(const std::vector<RigKey<T>>& keys, float time, T& value) {
    if (keys.empty()) return;
    // Finds the first key strictly later than the time. Of two keys at the same time the second
    // therefore wins, and the division below never meets a zero span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &RigKey<T>::time);
    if (next == keys.begin() || next == keys.end()) {
        value = (next == keys.end() ? keys.back() : keys.front()).value;
        return;
    }
    const auto& last = *(next - 1);
    // With keys 0 at 0.2 and 10 at 0.6, time 0.3 is a quarter of the way, which is 2.5 if the
    // easing is linear.
    value = Mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

// Each reader takes its value from a key's fields and moves `at` past them.
void ReadValue(const Json& key, std::size_t& at, float& value) { value = key.at(at++).get<float>(); }

void ReadValue(const Json& key, std::size_t& at, std::string& value) { value = key.at(at++).get<std::string>(); }

// The second number is optional: [0.5, 2] gives (2, 2) and [0.5, 2, 3] gives (2, 3). The type
// check keeps an easing name from being read as y.
void ReadValue(const Json& key, std::size_t& at, Vec2& value) {
    value = Vec2(key.at(at++).get<float>());
    if (at < key.size() && key[at].is_number()) value.y = key[at++].get<float>();
}

Color ReadColor(const std::string& text) {
    if (const auto color = Color::Parse(text)) return *color;
    throw std::runtime_error("\"" + text + "\" is not a colour");
}

void ReadValue(const Json& key, std::size_t& at, Color& value) { value = ReadColor(key.at(at++).get<std::string>()); }

// A key is a list of time, value and an optional easing name; the value's reader decides where the
// easing is looked for.
template <class T>
void ReadKeys(const Json& list, std::vector<RigKey<T>>& keys) {
    for (const Json& fields : list) {
        RigKey<T> key{fields.at(0).get<float>(), {}, Ease::SineInOut};
        std::size_t at = 1;
        ReadValue(fields, at, key.value);
        if (at < fields.size()) {
            const auto ease = ParseEase(fields[at].get<std::string>());
            if (!ease) throw std::runtime_error(WriteJson(fields[at]) + " is not an easing");
            key.ease = *ease;
        }
        // Sampling searches by halves and needs sorted keys. Equal times are allowed and make a
        // jump.
        if (!keys.empty() && key.time < keys.back().time) throw std::runtime_error("keys are not in order of time");
        keys.push_back(std::move(key));
    }
}

RigTrack ReadTrack(const Json& json) {
    RigTrack track;
    for (const auto& [property, keys] : json.items()) {
        if (property == "position")
            ReadKeys(keys, track.position);
        else if (property == "rotation")
            ReadKeys(keys, track.rotation);
        else if (property == "scale")
            ReadKeys(keys, track.scale);
        else if (property == "color")
            ReadKeys(keys, track.color);
        else if (property == "alpha")
            ReadKeys(keys, track.alpha);
        else if (property == "picture")
            ReadKeys(keys, track.picture);
        else
            throw std::runtime_error("\"" + property + "\" cannot be animated");
    }
    return track;
}

// Given only the earlier parts, this makes a parent's index smaller than its child's, which rules
// out cycles. If a name occurs twice, the first one is found.
int IndexOf(const std::vector<RigPart>& parts, const std::string& name) {
    const auto found = std::ranges::find(parts, name, &RigPart::name);
    if (found == parts.end()) throw std::runtime_error("\"" + name + "\" is not a part listed earlier");
    return static_cast<int>(found - parts.begin());
}

// A single number fills both axes.
Vec2 ReadVector(const Json& json) {
    return json.is_number() ? Vec2(json.get<float>()) : Vec2(json.at(0).get<float>(), json.at(1).get<float>());
}

RigPart ReadPart(const Json& json, const std::vector<RigPart>& earlier) {
    RigPart part;
    part.name = json.at("name").get<std::string>();
    // Without a parent the index stays -1, which puts the part directly under the rig's node.
    if (json.contains("parent")) part.parent = IndexOf(earlier, json["parent"].get<std::string>());
    if (json.contains("at")) part.position = ReadVector(json["at"]);
    if (json.contains("scale")) part.scale = ReadVector(json["scale"]);
    part.picture = json.value("picture", "");
    part.rotation = json.value("rotation", 0.f);
    part.alpha = json.value("alpha", 1.f);
    part.z = json.value("z", 0.f);
    part.color = ReadColor(json.value("color", "#fff"));
    part.additive = json.value("additive", false);
    return part;
}

RigData ReadRig(const Json& json) {
    RigData rig;
    for (const Json& part : json.at("parts")) rig.parts.push_back(ReadPart(part, rig.parts));
    rig.variables = json.value("variables", Variables{});
    rig.skins = json.value("skins", std::map<std::string, Variables>{});
    // Held in a variable because items() only refers to the object; a temporary would be gone
    // before the loop ran.
    const Json clips = json.value("clips", Json::object());
    for (const auto& [name, source] : clips.items()) {
        // Every part gets a track, and an empty one leaves the part at rest, so Rig can index
        // without checking.
        RigClip clip{source.at("length").get<float>(), std::vector<RigTrack>(rig.parts.size())};
        // Looping takes the time modulo the length, so zero must not get through.
        if (clip.length <= 0) throw std::runtime_error("clip \"" + name + "\" has no length");
        const Json tracks = source.value("tracks", Json::object());
        for (const auto& [part, track] : tracks.items()) clip.tracks[IndexOf(rig.parts, part)] = ReadTrack(track);
        rig.clips[name] = std::move(clip);
    }
    return rig;
}

}  // namespace

void RigTrack::Sample(float time, PartPose& pose) const {
    SampleKeys(position, time, pose.position);
    SampleKeys(rotation, time, pose.rotation);
    SampleKeys(scale, time, pose.scale);
    SampleKeys(color, time, pose.color);
    SampleKeys(alpha, time, pose.alpha);
    // Pictures switch rather than blend: the last key reached wins, and before the first key the
    // part's own picture stays. The pointer refers into the track, so the rig data must outlive
    // the pose.
    for (const auto& key : picture) {
        if (key.time <= time) pose.picture = &key.value;
    }
}

std::shared_ptr<const RigData> RigData::Load(const std::string& name) {
    auto& rig = Engine::Current().Module<RigCache>().rigs[name];
    if (rig) return rig;
    // The empty rig is stored first, so a failed file is not read again on the next call.
    rig = std::make_shared<RigData>();
    const std::string path = "rigs/" + name + ".json";
    try {
        // The cached rig is replaced only after reading succeeds, so no half-read rig is kept.
        if (const auto json = LoadJson(path)) rig = std::make_shared<RigData>(ReadRig(*json));
    } catch (const std::exception& error) {
        Log::Error("{}: {}", path, error.what());
    }
    return rig;
}

}  // namespace zestora
