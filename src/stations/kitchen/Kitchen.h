// The kitchen of the running level: its description, and its pieces by the names that the kitchen file gives them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "level/ports/KitchenStations.h"
#include "stations/kitchen/KitchenData.h"

namespace zestora {

class Kitchen : public Component, public Singleton<Kitchen>, public KitchenStations {
public:
    explicit Kitchen(KitchenData description) : data(std::move(description)) {}

    const KitchenData& Data() const { return data; }

    // A unit ("Toaster1"), or a piece that has only one. For a piece with several ("Toaster"), its group.
    // Hidden pieces are found too. Null when there is none of that name.
    Node* FindPiece(std::string_view name) const;

    // Its Machine, ServePlateController, IngredientHolder, ToppingIngredient, MultiMachineController or TapArea.
    // When the name stands for several units and their group has no T, the first unit's.
    template <class T>
    T* Piece(std::string_view name) const {
        const Node* node = FindPiece(name);
        return node ? node->GetInChildren<T>() : nullptr;
    }
    template <class T>
    std::vector<T*> Pieces(const std::vector<std::string>& names) const {
        std::vector<T*> found;
        for (const std::string& name : names) found.push_back(Piece<T>(name));
        return found;
    }

    // A new child of `parent` that FindPiece knows.
    Node& AddPiece(Node& parent, const std::string& name, Vec2 at = {});

    void OnSecondChance() override;
    void OnAntiOvercookActive() override;

private:
    KitchenData data;
    std::map<std::string, Node*, std::less<>> pieces;
};

}  // namespace zestora
