// The rotating packs. Each player class from 1 up has two slots; a slot offers its pack at the full price and then,
// while nothing of it was bought, in two sales. Every offer comes back one whole cycle after it last started.
#pragma once

#include <optional>
#include <string>

#include "store/offers/OfferWindow.h"

namespace zestora {

struct RotationSlot;

struct RotatingOffer {
    const RotationSlot* slot = nullptr;
    std::string productId;
    OfferWindow window{};

    bool IsSale() const;
};

// Starts whichever offer's turn has come, and gives the one that is live.
std::optional<RotatingOffer> AdvancePackRotation(int playerClass);
void MarkRotatingPackBought(const std::string& productId);

}  // namespace zestora
