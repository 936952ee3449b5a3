// Plays a video file with its sound in real time, fitted into the node's rectangle.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/gfx/Graphic.h"

namespace zestora {

class VideoPlayer : public Graphic {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // A file that cannot be played is logged and gives false.
    bool Play(const std::filesystem::path& file);
    void Stop();
    bool IsPlaying() const;
    double Length() const;
    double Position() const;

    bool muted = false;
    // At the end of the file, also when it breaks off early.
    Signal<> onFinished;

private:
    void Update() override;
    void OnDisable() override;
    void Draw(Painter& painter, const DrawState& state) override;

    struct Body;
    std::unique_ptr<Body> body;
};

}  // namespace zestora
