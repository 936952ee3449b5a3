// A cut-out figure with skins and keyframed clips, read from assets/rigs/<name>.json (see docs/engine.md).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Graphic.h"

namespace zestora {

class Sprite;
struct RigClip;
struct RigData;

class Rig : public Graphic {
public:
    explicit Rig(std::string rigName);

    // Sets the variable {skin} and the variables that the rig lists for that skin.
    Rig& SetSkin(const std::string& skin);
    // Fills "{name}" in the rig's picture names. A picture with an empty or unset variable is not drawn.
    Rig& SetVariable(const std::string& name, const std::string& value);

    // Starts the clip from its beginning. One that does not loop holds its last pose.
    Rig& Play(const std::string& clipName, bool loop = true, float clipSpeed = 1);
    bool HasClip(const std::string& clipName) const;
    const std::string& CurrentClip() const { return currentName; }

    // The node of a part, to hang things on. Parts are posed only when drawn, so rules must not read their place.
    Node* Part(const std::string& partName) const;

    float timeScale = 1;
    bool realTime = false;
    // After every cycle of a clip.
    Signal<const std::string&> onComplete;

private:
    struct Playback {
        const RigClip* clip = nullptr;
        float time = 0;
    };
    struct PartView {
        Node* node;
        Sprite* sprite;
        const std::string* pattern = nullptr;
    };

    void Awake() override;
    void Update() override;
    void Pose() override;
    std::string Expand(const std::string& pattern) const;

    std::string source;
    std::shared_ptr<const RigData> data;
    std::vector<PartView> parts;
    std::map<std::string, std::string> variables;
    std::string currentName;
    Playback playing;
    Playback fading;
    float blend = 1;
    float speed = 1;
    bool loops = false;
    bool finished = true;
};

}  // namespace zestora
