/*
 * Logs a person in and fetches their picture, parsing the server's answers before `done` gets a
 * result. The picture takes two trips: the first answer names a URL, and the second brings the
 * bytes. A failure at either step gives nullopt, and nothing is kept between calls.
 */
#include "platform/account/SocialService.h"

#include "platform/ServiceSettings.h"
#include "platform/backend/Protocol.h"
#include "platform/http/HttpClient.h"
#include "platform/http/ReadAnswer.h"

namespace zestora::SocialService {
namespace {

// With redirect=false the first answer is a record that names the picture's URL, which
// FetchPicture needs, and not the picture itself.
constexpr const char* kPictureQuery = "?redirect=false&width=100&height=100";

std::string UrlOf(const char* path) { return ServiceSettings::Instance().Values().serverUrl + path; }

void DownloadPicture(const std::string& url, Done done) {
    // Only the URL is passed on: the access token goes with the first request alone.
    HttpClient::Instance().Download(url, [done](const HttpResponse& response) {
        if (!response.Succeeded()) Log::Info("The picture download failed: {}", response.ErrorText());
        done(response.Succeeded() ? std::optional(response.body) : std::nullopt);
    });
}

}  // namespace

void LogIn(const std::string& name, const std::string& permission, Done done) {
    const std::string body = ToJson(Protocol::SocialLogin{name, permission});
    HttpClient::Instance().PostJson(UrlOf(Protocol::kSocialLoginPath), body, [done](const HttpResponse& response) {
        const auto answer = ReadAnswer<Protocol::SocialCredential>(response, "The log-in");
        done(answer ? std::optional(answer->accessToken) : std::nullopt);
    });
}

void FetchPicture(const std::string& accessToken, Done done) {
    const HttpRequest request{.url = UrlOf(Protocol::kSocialPicturePath) + kPictureQuery, .bearerToken = accessToken};
    HttpClient::Instance().Send(request, [done](const HttpResponse& response) {
        const auto answer = ReadAnswer<Protocol::PictureAnswer>(response, "The picture request");
        answer ? DownloadPicture(answer->data.url, done) : done(std::nullopt);
    });
}

}  // namespace zestora::SocialService
