// The ice creams in stock. One flies by itself to a customer whose patience drops below half, and restores it.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class CustomerController;
class Text;

class IceCreamItem : public Component {
public:
    bool isTut = false;  // no ice cream is given until the tutorial clears this

    // Gives one if it can, and says whether it did.
    bool CanUseIceCreamToCustomer(CustomerController& customer);

private:
    void Awake() override;
    void Start() override { ShowStock(); }
    Task Deliver(CustomerController* customer);
    void ShowStock();

    Node* countBadge = nullptr;
    Text* itemQuantity = nullptr;
};

}  // namespace zestora
