/*
 * Runs a video on a clock of its own: each frame adds the real time passed, shows the picture due
 * and checks for the end. The sound track is handed to the shared mixer as a whole at the start,
 * and then only paused, muted or stopped. A decoder exists exactly while a video plays.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/gfx/PaintPicture.h"
#include "engine/gfx/Picture.h"
#include "engine/scene/Node.h"
#include "engine/video/VideoDecoder.h"

namespace zestora {

struct VideoPlayer::Body {
    Mixer& mixer = Engine::Current().Module<Mixer>();
    std::unique_ptr<VideoDecoder> decoder;  // null unless playing
    Picture frame;                          // stays on screen after the end
    double length = 0;
    double position = 0;

    void ShowCurrentFrame() {
        // The revision goes up only when the pixels have changed.
        if (decoder->PictureAt(position, frame.texture->image)) ++frame.texture->revision;
    }
};

VideoPlayer::VideoPlayer() : body(std::make_unique<Body>()) {}

VideoPlayer::~VideoPlayer() { Stop(); }

bool VideoPlayer::Play(const std::filesystem::path& file) {
    Stop();
    // A new texture drops the previous video's picture, also when the new file fails to open.
    body->frame.texture = std::make_shared<Texture>();
    body->length = body->position = 0;
    body->decoder = VideoDecoder::Open(file);
    if (!body->decoder) return false;
    body->length = body->decoder->Duration();
    body->ShowCurrentFrame();
    if (body->mixer.IsOpen()) {
        // A pause set earlier, as by OnDisable, could still hold, so the track's state is set
        // before the sound starts.
        body->mixer.SetTrack(false, muted);
        body->mixer.PlayTrack(body->decoder->DecodeSound(Mixer::kSampleRate));
    }
    return true;
}

void VideoPlayer::Stop() {
    // The mixer is shared, so a player that is not playing must leave its track alone.
    if (IsPlaying()) body->mixer.StopTrack();
    body->decoder.reset();
}

bool VideoPlayer::IsPlaying() const { return body->decoder != nullptr; }

double VideoPlayer::Length() const { return body->length; }

double VideoPlayer::Position() const { return body->position; }

void VideoPlayer::Update() {
    if (!IsPlaying()) return;
    const bool paused = Engine::Current().IsPaused();
    body->mixer.SetTrack(paused, muted);
    if (paused) return;
    body->position += Time::RealDelta();
    body->ShowCurrentFrame();
    if (!body->decoder->HasEnded(body->position)) return;
    // Stopping comes first, so that a listener may call Play for the next video without having it
    // stopped here.
    Stop();
    onFinished.Emit();
}

void VideoPlayer::OnDisable() {
    // The decoder and position are kept; the next Update sets the track's state again and goes on
    // from there.
    if (IsPlaying()) body->mixer.SetTrack(true, muted);
}

void VideoPlayer::Draw(Painter& painter, const DrawState& state) {
    const auto& texture = body->frame.texture;
    if (!texture || texture->image.pixels.empty()) return;
    const Vec2 shape(texture->image.width, texture->image.height);
    PaintPicture(painter, state, body->frame, FitInside(shape, GetNode().Size()));
}

}  // namespace zestora
