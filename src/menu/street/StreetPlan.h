// Where things stand in the pictures of the street (assets/config/street.json).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zestora {

class RecordIo;

struct StreetPlan {
    struct Point {
        float x = 0;
        float y = 0;

        operator Vec2() const { return {x, y}; }
        void Fields(RecordIo& io);
    };
    struct Zone {
        std::string atlas;
        Point sun;

        void Fields(RecordIo& io);
    };
    // Measured from the middle of the building's foot.
    struct Front {
        int id = 0;
        Point sign;
        float signWidth = 0;
        Point emblem;

        void Fields(RecordIo& io);
    };

    std::vector<Zone> zones;
    std::vector<Front> fronts;  // in the order of their ids, from 1

    // Throws when the packaged file is missing or faulty.
    static const StreetPlan& Get();

    void Fields(RecordIo& io);
    void Validate() const;
};

}  // namespace zestora
