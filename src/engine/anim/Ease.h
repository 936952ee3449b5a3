// The easing curves of tweens and clips.
#pragma once

#include <optional>
#include <string_view>

namespace zestora {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BounceOut,
};

// Maps 0..1 to the curve; both ends are exact.
float Eased(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace zestora
