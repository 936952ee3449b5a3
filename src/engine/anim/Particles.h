// A burst or a steady stream of small pictures around a node. It draws no game random numbers.
#pragma once

#include <string>
#include <vector>

#include "engine/gfx/Graphic.h"

namespace zestora {

struct Picture;

struct ParticleStyle {
    std::vector<std::string> pictures;
    std::vector<Color> colors;  // one is picked for each particle; none means white
    int count = 12;             // in a burst, or alive at once in a stream
    bool stream = false;
    float life = 0.8f;
    Vec2 area{0, 0};       // particles are born anywhere in this rectangle
    float direction = 90;  // degrees
    float spread = 360;
    float minSpeed = 150;
    float maxSpeed = 400;
    float drag = 0;  // share of speed lost per second, as an exponent
    Vec2 gravity{0, 0};
    float startScale = 1;
    float endScale = 0.5f;
    float spin = 0;  // greatest degrees per second, either way
    bool realTime = false;
};

class Particles : public Graphic {
public:
    explicit Particles(ParticleStyle particleStyle);

    // A stream emits from the start; after it is switched off the particles in the air finish their flight.
    void SetEmitting(bool emitting);
    // A node with one burst, which destroys itself when the burst is over.
    static Node& Burst(Node& parent, Vec2 position, ParticleStyle style);

private:
    void Awake() override;
    void Draw(Painter& painter, const DrawState& state) override;
    double Now() const;

    ParticleStyle style;
    std::vector<const Picture*> pictures;
    unsigned seed = 0;
    double startedAt = 0;
    double stoppedAt = 0;
};

}  // namespace zestora
