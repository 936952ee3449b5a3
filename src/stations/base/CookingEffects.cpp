/*
 * Looks up a particle effect by name in a constant table and turns its row into a ParticleStyle.
 * The rows hold what differs between effects, while CookingEffect adds what they share, such as
 * the streaming and the height of the area.
 */
#include "stations/base/CookingEffects.h"

namespace zestora {

namespace {

// The table fills these members by position. Most are plain floats, so swapping two of them here
// still compiles but silently changes the effects; a new member needs its column in every row.
struct Effect {
    std::string_view name;
    const char* picture;
    Color color;
    int count;
    float life;
    float width;
    float spread;
    float speed;
    float gravity;
    float startScale;
    float endScale;
};

// clang-format off
constexpr Effect kEffects[] = {
    // name     picture            colour                      count life width spread speed gravity scale
    {"steam",   "stations/wisp",   Color::Hex(0xffffff, 0.9f), 4, 1.4f, 60,  8,  55,    0, 0.6f, 1.1f},
    {"smoke",   "stations/smoke",  Color::Hex(0x4d4540, 0.7f), 7, 1.2f, 70, 24,  90,    0, 0.3f, 0.9f},
    {"sizzle",  "stations/speck",  Color::Hex(0xffe9a8),       9, 0.5f, 110, 70, 220, -700, 0.7f, 0.3f},
    {"bubbles", "stations/bubble", Color::Hex(0xffffff, 0.9f), 7, 0.7f, 100, 20, 60,    0, 0.4f, 1.0f},
    {"heat",    "stations/wisp",   Color::Hex(0xffb25c, 0.6f), 3, 0.9f, 100,  4, 50,    0, 0.4f, 0.7f},
    {"chips",   "stations/speck",  Color::Hex(0xffffff),       5, 0.45f, 50, 110, 240, -900, 0.6f, 0.4f},
};
// clang-format on

}  // namespace

std::optional<ParticleStyle> CookingEffect(std::string_view name) {
    for (const Effect& effect : kEffects) {
        // The match is exact, including case, and a name without a row falls out of the loop to
        // nullopt.
        if (effect.name != name) continue;
        // One speed in the table becomes a range from 70% of it up to the whole: steam's 55 gives
        // 38.5 to 55. Gravity acts on y alone, and in this table only sizzle and chips have any.
        return ParticleStyle{.pictures = {effect.picture},
                             .colors = {effect.color},
                             .count = effect.count,
                             .stream = true,
                             .life = effect.life,
                             .area = {effect.width, 10},
                             .spread = effect.spread,
                             .minSpeed = effect.speed * 0.7f,
                             .maxSpeed = effect.speed,
                             .gravity = {0, effect.gravity},
                             .startScale = effect.startScale,
                             .endScale = effect.endScale};
    }
    return std::nullopt;
}

}  // namespace zestora
