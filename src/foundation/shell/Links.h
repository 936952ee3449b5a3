// The pages and the mail draft that the game can open.
#pragma once

namespace zestora {

void OpenStorePage();
void OpenNewsletterPage();
void OpenPrivacyPolicy();
// Its subject tells the makers who is writing, and from what.
void OpenFeedbackMail();

}  // namespace zestora
