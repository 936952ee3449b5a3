// The HTTP client and the backend's access rules, across a real socket.
#include <future>

#include "devserver/DevServer.h"
#include "platform/backend/Protocol.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"
#include "tests/support/GameTest.h"

namespace zestora {
namespace {

using namespace Protocol;

// Each test gets its own server over a fresh folder. The folder is declared before the server, so
// it is there when the server starts and goes only after the server has stopped.
struct Server : GameTest {
    // The path in the request gets the server's address put before it. The answer comes through a
    // callback, so the game is run until it is there; a request that is never answered fails the
    // test here and yields a default response.
    HttpResponse Ask(HttpRequest request) {
        request.url.insert(0, server.Url());
        std::optional<HttpResponse> answer;
        HttpClient::Instance().Send(std::move(request), [&answer](const HttpResponse& response) { answer = response; });
        EXPECT_TRUE(game.WaitFor([&answer] { return answer.has_value(); }, 30));
        return answer.value_or(HttpResponse());
    }

    std::string LogIn(const std::string& name) {
        return Ask({"POST", kSocialLoginPath, ToJson(SocialLogin{name})}).body;
    }
    // The body of the social login's answer is posted on unparsed as the credential for the
    // sign-in.
    SignedInUser SignIn(const std::string& name) {
        return FromJson<SignedInUser>(Ask({"POST", kSignInPath, LogIn(name)}).body);
    }

    TempDir folder;
    DevServer server{folder.Path()};
};

TEST_F(Server, OpensANodeOnlyToItsOwner) {
    const SignedInUser anna = SignIn("Anna"), ben = SignIn("Ben");
    const std::string node = kNodePath + anna.userId;
    EXPECT_EQ(Ask({"GET", node, "", anna.idToken}).body, "null");
    EXPECT_EQ(Ask({"PUT", node, "[1]", anna.idToken}).status, 200);

    // 401 is for a token that proves nobody: none, a bare user id, Anna's id joined to the tail of
    // Ben's token, or a social login's token used before sign-in. Ben's own token is valid but not
    // for this node, hence 403. A token with a line break would add a header of its own, and its
    // status of 0 is no server's answer.
    const std::pair<std::string, int> strangers[] = {{"", 401},
                                                     {anna.userId, 401},
                                                     {anna.userId + ben.idToken.substr(ben.userId.size()), 401},
                                                     {FromJson<SocialCredential>(LogIn("Anna")).accessToken, 401},
                                                     {ben.idToken, 403},
                                                     {"x\r\nAuthorization: Bearer " + anna.idToken, 0}};
    for (const auto& [token, status] : strangers) {
        EXPECT_EQ(Ask({"GET", node, "", token}).status, status) << token;
        EXPECT_EQ(Ask({"PUT", node, "[2]", token}).status, status) << token;
    }
    EXPECT_EQ(Ask({"PUT", node, "{", anna.idToken}).status, 400);
    EXPECT_EQ(Ask({"POST", kSignInPath, "[]"}).status, 400);
    // Reading "[1]" shows that no refused write, nor the malformed one, changed the node, and that
    // "ANNA" signs in as the same user as "Anna".
    EXPECT_EQ(Ask({"GET", node, "", SignIn("ANNA").idToken}).body, "[1]");
}

TEST_F(Server, KeepsAWildcardInsideItsFolder) {
    server.Routes().Route("GET", "/files/*", [](const BackendCall& call) { return AnswerJson(call.rest); });
    EXPECT_EQ(Ask({.url = "/files/a.png?size=2"}).body, "a.png");
    // Escapes count as what they stand for: "%2e%2e" is "..", and "%2f" is a slash, so the last
    // name is the absolute path "/etc/passwd".
    for (const char* name : {"", "a/b", "%2e%2e", "%2e%2e%2fsecret", "%2fetc%2fpasswd"}) {
        EXPECT_EQ(Ask({.url = std::string("/files/") + name}).status, 404) << name;
    }
}

TEST_F(Server, ThatHangsIsGivenUpOn) {
    std::promise<void> release;
    // A shared future can be copied, which keeps the handler copyable too; a plain future would
    // make it move-only.
    server.Routes().Route("GET", "/slow", [released = release.get_future().share()](const BackendCall&) {
        released.wait();
        return HttpResponse();
    });
    const HttpResponse answer = Ask({.url = "/slow", .timeout = std::chrono::milliseconds(50)});
    // The handler is still blocked at this point, and has to be let go before the fixture takes
    // the server down.
    release.set_value();
    EXPECT_FALSE(answer.Succeeded());
    EXPECT_THAT(answer.ErrorText(), testing::HasSubstr("Timeout"));
}

TEST(Url, PlainHttpIsForLoopbackOnly) {
    for (const char* url : {"https://games.example/a", "http://localhost:80/", "http://127.0.0.9", "http://[::1]:8/"}) {
        EXPECT_EQ(CheckUrl(url), "") << url;
    }
    // The second host merely begins like a loopback address, and in the third "localhost" is the
    // user name before the "@", with games.example as the real host. The others fail by their
    // scheme, even on localhost, or for having none.
    for (const char* url : {"http://games.example", "http://127.0.0.1.games.example", "http://localhost@games.example",
                            "file:///etc/passwd", "ftp://localhost/", "games.example/a", ""}) {
        EXPECT_NE(CheckUrl(url), "") << url;
    }
}

}  // namespace
}  // namespace zestora
