// The script of one tutorial controller: a table of steps, in terms of roles that a tutorial scene fills with pieces
// of its kitchen.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace zestora {

class Lesson;

// What a step points at, and what its tap does.
enum class LessonMove {
    Listen,
    LookAtOrder,
    LookAtSecondOrder,
    LookAtImpatience,
    LookAtBar,
    LookAtCombo,
    LookAtIceCream,
    TapHolder,
    TapTopping,
    StartMachine,
    TakeFood,
    Serve,  // from a plate, or from a drinks machine
    UsePudding,
    GiveIceCream,
};

// The game time that passes before a step.
struct LessonWait {
    enum class Kind {
        Fixed,
        TakeFood,  // the machine's work time and the margin; a moment under instant cook
        WorkTime,  // the same, instant cook or not
        Rest,      // what is left of the work of the machine that the lesson started
    };

    Kind kind = Kind::Fixed;
    double seconds = 0;  // the whole wait, or the margin
    std::string_view machine;
};

struct LessonStep {
    std::string_view name;  // unique in its script; for a step that taps a piece, that piece's role
    LessonWait wait;
    LessonMove move;
    std::string_view text;  // the key of the usual sentence; {0} is the piece's name
    void (*then)(Lesson&) = nullptr;
    void (*onShow)(Lesson&) = nullptr;
    std::string_view picture;
    bool isOptional = false;  // left out when the scene does not fill its role

    bool TapsPiece() const { return move >= LessonMove::TapHolder && move <= LessonMove::Serve; }
};

struct LessonScript {
    std::string_view controller;
    std::vector<LessonStep> steps;
    bool handsLevelBack = true;

    bool Has(LessonMove move) const;
};

std::span<const LessonScript> AllLessonScripts();
// Null for an unknown name.
const LessonScript* FindLessonScript(std::string_view controller);

}  // namespace zestora
