// The social service, the authentication and the cloud node of each user.
#include "engine/core/Json.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Portrait.h"
#include "platform/backend/Protocol.h"
#include "platform/backend/Routes.h"
#include "platform/backend/TokenBook.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

using namespace Protocol;

// Both TellPictureUrl and the portrait route build on this, so the URLs handed out match a route.
// As a std::string it can take the '*' with a plain +.
const std::string kPortraitPath = "/social/pictures/";

// The two books keep separate folders, so a social access token is not found among the id tokens,
// nor the reverse.
TokenBook AccessTokens(const BackendCall& call) { return TokenBook(call.folder / "tokens" / "social"); }
TokenBook IdTokens(const BackendCall& call) { return TokenBook(call.folder / "tokens" / "auth"); }
std::filesystem::path NodeFile(const BackendCall& call) { return call.folder / "nodes" / (call.rest + ".json"); }

// The name alone determines the user id, so "Ann" and "ann" log in as one user. Each log-in issues
// a further token instead of returning an earlier one.
HttpResponse LogInByName(const BackendCall& call) {
    const auto login = FromJson<SocialLogin>(call.request.body);
    if (login.name.empty()) return AnswerError(HttpStatus::kBadRequest);
    const auto token = AccessTokens(call).Issue(UserIdOfName(login.name));
    return token ? AnswerJson(ToJson(SocialCredential{*token})) : AnswerError(HttpStatus::kServerError);
}

// The user id becomes the picture's file name. SendPortrait later uses that whole segment, ".png"
// included, as its seed, so one user keeps one face while the program runs.
HttpResponse TellPictureUrl(const BackendCall& call) {
    const auto user = AccessTokens(call).OwnerOf(call.request.bearerToken);
    if (!user) return AnswerError(HttpStatus::kUnauthorized);
    return AnswerJson(ToJson(PictureAnswer{{call.origin + kPortraitPath + *user + ".png"}}));
}

HttpResponse SendPortrait(const BackendCall& call) {
    return {.body = PaintPortrait(call.rest).EncodePng(), .contentType = "image/png"};
}

// Trades a social access token for an id token of the same user; ForOwnerOnly accepts only the
// latter.
HttpResponse SignIn(const BackendCall& call) {
    const auto user = AccessTokens(call).OwnerOf(FromJson<SocialCredential>(call.request.body).accessToken);
    if (!user) return AnswerError(HttpStatus::kUnauthorized);
    const auto token = IdTokens(call).Issue(*user);
    return token ? AnswerJson(ToJson(SignedInUser{*user, *token})) : AnswerError(HttpStatus::kServerError);
}

HttpResponse ReadNode(const BackendCall& call) {
    // Only a node that is certainly not there may count as empty: the game would upload over it.
    std::error_code failure;
    // When the check itself fails, the call goes on to AnswerFile, which answers "not found" for
    // an unreadable file instead of an empty node.
    if (!std::filesystem::exists(NodeFile(call), failure) && !failure) return AnswerJson(kEmptyNode);
    return AnswerFile(NodeFile(call));
}

// Parsing only tests the body; what is stored is the text exactly as it was sent.
HttpResponse WriteNode(const BackendCall& call) {
    if (!ParseJson(call.request.body)) return AnswerError(HttpStatus::kBadRequest);
    return AnswerStored(WriteFileAtomically(NodeFile(call), call.request.body));
}

// Wraps a handler whose "*" is a user id. A token without an owner gives "unauthorized", and
// another user's token gives "forbidden"; in both cases the wrapped handler does not run.
Backend::Handler ForOwnerOnly(Backend::Handler handler) {
    return [handler = std::move(handler)](const BackendCall& call) {
        const auto user = IdTokens(call).OwnerOf(call.request.bearerToken);
        if (!user) return AnswerError(HttpStatus::kUnauthorized);
        return *user == call.rest ? handler(call) : AnswerError(HttpStatus::kForbidden);
    };
}

}  // namespace

void AddAccountRoutes(Backend& backend) {
    backend.Route("POST", kSocialLoginPath, LogInByName);
    backend.Route("GET", kSocialPicturePath, TellPictureUrl);
    backend.Route("GET", kPortraitPath + '*', SendPortrait);
    backend.Route("POST", kSignInPath, SignIn);
    // The std::string is needed: kNodePath is a char pointer, and adding '*' to it would move the
    // pointer instead of appending.
    backend.Route("GET", std::string(kNodePath) + '*', ForOwnerOnly(ReadNode));
    backend.Route("PUT", std::string(kNodePath) + '*', ForOwnerOnly(WriteNode));
}

}  // namespace zestora
