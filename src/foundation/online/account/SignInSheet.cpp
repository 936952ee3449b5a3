/*
 * Asks for a name and reports it, or its absence, exactly through one path, Finish. OnShow stops
 * the game's time and Finish starts it again, so every way out has to pass through there.
 */
#include "foundation/online/account/SignInSheet.h"

#include "engine/core/Time.h"
#include "foundation/kit/Kit.h"

namespace zestora {
namespace {

constexpr int kMaxNameLetters = 20;

}  // namespace

void SignInSheet::OnShow() {
    Open();
    Time::SetScale(0);
    nameField->Focus();
}

std::string SignInSheet::TypedName() const {
    std::string name = nameField->Value();
    // For "  Ann " this cuts the end and the next line the start, leaving "Ann". If there are only
    // spaces, the search finds nothing, its npos plus 1 wraps to 0, and the whole text is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name.erase(0, name.find_first_not_of(' '));
}

void SignInSheet::Submit() {
    // The field's own submit also leads here, whatever state the button is in, so the name is
    // checked again.
    if (!TypedName().empty()) Finish(TypedName());
}

void SignInSheet::Finish(const std::optional<std::string>& name) {
    // Only a successful Close goes on to the report. Time runs again before onDone, which may
    // start the next step at once.
    if (!Close()) return;
    Time::SetScale(1);
    onDone(name);
}

void SignInSheet::Build() {
    dim.a = 0;  // the overlay behind it is dark enough
    Node& body = Frame(Tr("account_sign_in"), {1080, 780}, Kit::Tone::Blue);

    Node& notice = Kit::Box(body, "kit/card_blue", {0, 165}, {940, 250}).GetNode();
    Kit::Sway(Kit::Icon(notice, "account/badge", {-345, 4}, 200).GetNode(), 3);
    Kit::Label(notice, Tr("account_stand_in_title"), {105, 76}, {660, 54}, Kit::Ink(38, Align::Left, Kit::kAccent));
    Kit::Label(notice, Tr("account_stand_in_text"), {105, -30}, {660, 150}, Kit::Ink(30, Align::Left));

    Kit::Label(body, Tr("account_name_question"), {0, -20}, {900, 56}, Kit::Ink(36));
    nameField = &Kit::Field(body, "Name", Tr("account_name_placeholder"), {0, -112}, 720, kMaxNameLetters);
    continueButton = &Kit::TextButton(body, "Continue", Kit::Tone::Green, Tr("continue"), {0, -262},
                                      [this] { Submit(); }, {420, 116})
                          .SetAvailable(false);
    nameField->onChanged.Connect(*this, [this] { continueButton->SetAvailable(!TypedName().empty()); });
    nameField->onSubmit.Connect(*this, [this] { Submit(); });
}

}  // namespace zestora
