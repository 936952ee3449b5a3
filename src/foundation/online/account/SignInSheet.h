// Takes the place of the social service's own log-in screen. It says that it is a stand-in and asks for a name, never
// a password. The game stands still behind it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/kit/Panel.h"

namespace zestora {

class KitButton;
class TextField;

class SignInSheet : public Panel {
public:
    // Called once: with the name, or with nothing when the player backs out.
    using Done = std::function<void(const std::optional<std::string>& name)>;

    explicit SignInSheet(Done done) : onDone(std::move(done)) {}

    void OnShow() override;
    void OnHide() override { Finish(std::nullopt); }

private:
    void Build() override;
    std::string TypedName() const;
    void Submit();
    void Finish(const std::optional<std::string>& name);

    Done onDone;
    TextField* nameField = nullptr;
    KitButton* continueButton = nullptr;
};

}  // namespace zestora
