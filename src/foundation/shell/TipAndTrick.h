// Writes a tip into the Text on its node, chosen by the days played and by whether the player has paid.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace zestora {

class RecordIo;

class TipAndTrick : public Component {
public:
    // Each tip is a key of the language table.
    struct TipList {
        std::vector<std::string> NewUser;
        std::vector<std::string> CasualUser;
        std::vector<std::string> PaidUser;

        void Fields(RecordIo& io);
    };

    // `chance` is from 0 to 1. Null when such a player gets no tip.
    static const std::vector<std::string>* ChooseGroup(const TipList& tips, int day, bool hasPaid, float chance);

private:
    void Start() override;
};

}  // namespace zestora
