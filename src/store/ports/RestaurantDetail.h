// What the shop needs to know of the main menu's restaurant panel.
#pragma once

namespace zestora {

class RestaurantDetail {
public:
    virtual ~RestaurantDetail() = default;

    virtual bool IsDetailShown() const = 0;
};

}  // namespace zestora
