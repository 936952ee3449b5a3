// A request and its answer, as the client sends and the stand-in backend handles them.
#pragma once

#include <chrono>
#include <string>

namespace zestora {

namespace HttpStatus {
constexpr int kNoAnswer = 0;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
}  // namespace HttpStatus

constexpr const char* kJsonContentType = "application/json";

struct HttpRequest {
    std::string method = "GET";
    std::string url;   // a bare path, such as "/api/config", goes to the in-process stand-in
    std::string body;  // JSON
    std::string bearerToken;
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
};

struct HttpResponse {
    int status = HttpStatus::kOk;
    std::string body;
    std::string contentType = kJsonContentType;
    std::string transportError;  // why there is no answer

    static HttpResponse NoAnswer(std::string reason);

    bool Succeeded() const;
    // The transport's error, or else the status as text.
    std::string ErrorText() const;
};

}  // namespace zestora
