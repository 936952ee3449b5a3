// What the message bus carries, and the interface of its listeners.
#pragma once

#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

// Quest and hint tables store these numbers. Brackets give the payload.
enum class ZestoraMessageType {
    OnGameStart = 0,  // [objective type, limit type, condition type]
    OnGameEnd = 1,
    OnWinGame = 2,  // [level state before the win, foods burned, foods thrown away, customers unserved]
    OnLoseGame = 3,
    OnCombo3 = 4,
    OnCombo4 = 5,
    OnCombo5 = 6,
    OnCoinChange = 7,          // [change of gold]
    OnConditionViolate = 11,   // [condition type, world position]
    HeartGoal = 12,            // [world position]
    OnUseItem = 13,            // [item id]
    OnUpgradeIngredient = 14,  // [new level, gold price]
    OnUpgradeMachine = 15,     // [new level, gold price]
    OnFoodOrder = 101,         // [food id, world position]
    OnFoodServed = 151,
    OnOrderCompleted = 152,
    OnHeartReceived = 153,
    OnOpenLevelSelect = 201,  // [chapter, level id]
    OnFoodBurned = 301,       // [condition type, world position, the machine]
    OnFocusLevel = 333,       // [chapter, level id]
};

// One payload value: a number (enums go as theirs), a world position or a component.
struct MessageValue {
    MessageValue(int number) : value(number) {}
    template <class Code>
    requires std::is_enum_v<Code> MessageValue(Code code) : value(static_cast<int>(code)) {}
    MessageValue(Vec3 position) : value(position) {}
    MessageValue(Component* sender) : value(Weak<Component>(sender)) {}

    std::variant<int, Vec3, Weak<Component>> value;
};

struct Message {
    Message(ZestoraMessageType messageType, std::vector<MessageValue> payload = {})
        : type(messageType), data(std::move(payload)) {}

    // An entry that is missing or of another kind reads as zero or null.
    int Int(std::size_t index) const { return At(index, 0); }
    Vec3 Position(std::size_t index) const { return At(index, Vec3(0)); }
    template <class T = Component>
    T* Sender(std::size_t index) const {
        return dynamic_cast<T*>(At(index, Weak<Component>()).Get());
    }

    ZestoraMessageType type;
    std::vector<MessageValue> data;

private:
    template <class T>
    T At(std::size_t index, T fallback) const {
        const T* entry = index < data.size() ? std::get_if<T>(&data[index].value) : nullptr;
        return entry ? *entry : fallback;
    }
};

// A listener leaves the bus by itself when it is destroyed.
class IMessageHandle {
public:
    virtual ~IMessageHandle();
    virtual void Handle(const Message& message) = 0;
};

}  // namespace zestora
