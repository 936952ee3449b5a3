#include "platform/http/HttpClient.h"

#include <algorithm>
#include <cctype>

#include "platform/Device.h"
#include "platform/http/CurlWorker.h"
#include "platform/http/Url.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

constexpr const char* kStandInFolder = "stand-in";
constexpr std::chrono::seconds kDownloadTimeout{120};

// Why the request is not sent; empty when it is.
std::string Refusal(const HttpRequest& request) {
    if (!Device::Instance().IsReachable()) return "No internet connection";
    // A token comes from a server, and a line break in it would start a header of that server's choosing.
    if (!std::ranges::all_of(request.bearerToken, [](unsigned char c) { return std::isgraph(c) != 0; })) {
        return "Malformed token";
    }
    const std::string problem = CheckUrl(request.url);
    return problem.empty() ? problem : "Refused address: " + problem;
}

}  // namespace

HttpClient::HttpClient() : standIn(DataPath(kStandInFolder)) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Done done) {
    if (std::string refusal = Refusal(request); !refusal.empty()) {
        deliveries.push_back({std::move(done), HttpResponse::NoAnswer(std::move(refusal))});
    } else if (IsStandInUrl(request.url)) {
        deliveries.push_back({std::move(done), standIn.Handle(request)});
    } else {
        if (!worker) worker = std::make_unique<CurlWorker>();
        onTheWire.emplace(++lastId, std::move(done));
        worker->Submit({lastId, std::move(request)});
    }
}

void HttpClient::Get(std::string url, Done done) { Send({.url = std::move(url)}, std::move(done)); }

void HttpClient::Download(std::string url, Done done) {
    Send({.url = std::move(url), .timeout = kDownloadTimeout}, std::move(done));
}

void HttpClient::PostJson(std::string url, std::string json, Done done) {
    Send({.method = "POST", .url = std::move(url), .body = std::move(json)}, std::move(done));
}

void HttpClient::WaitForNetwork(std::chrono::microseconds atMost) {
    if (!onTheWire.empty()) worker->WaitForAnswer(atMost);
}

void HttpClient::Update() {
    if (!onTheWire.empty()) {
        for (CurlWorker::Answer& answer : worker->TakeAnswers()) {
            deliveries.push_back({std::move(onTheWire.extract(answer.id).mapped()), std::move(answer.response)});
        }
    }
    // A callback may send the next request.
    for (const Delivery& delivery : std::exchange(deliveries, {})) {
        if (delivery.done) delivery.done(delivery.response);
    }
}

}  // namespace zestora
