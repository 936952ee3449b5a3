// What one tutorial overlay says and shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/text/Language.h"
#include "tutorials/overlay/Spot.h"

namespace zestora {

enum class Gesture {
    Tap,        // a hand points at the spot, and only a tap there counts
    DoubleTap,  // the same, twice within half a second
    Read,       // no hand; a tap anywhere counts
};

enum class ChefMood { Happy, Wink, Think, Sad };

struct Advice {
    Phrase text;  // one short sentence; without one the chef stays away
    Spot spot;    // while there is none, a tap anywhere counts
    Gesture gesture = Gesture::Tap;
    ChefMood mood = ChefMood::Happy;
    std::vector<Spot> alsoLit;
    // Draws under the sentence, around the node's middle and within its size.
    std::function<void(Node& place)> illustration;
    std::string sound = "sfx/hint";
    double deafSeconds = 0;  // of real time at the start, in which no tap counts
};

// An illustration that is one picture.
std::function<void(Node&)> Pictured(std::string picture);

}  // namespace zestora
