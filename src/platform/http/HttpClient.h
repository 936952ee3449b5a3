// The game's one way to a server. A request never blocks a frame and outlives scene changes; its callback runs on
// the main thread in a later frame, exactly once. Wrap the callback in Guard() when its owner may be gone by then.
//
//     HttpClient::Instance().PostJson(settings.eventLogUrl + "/api/user/event", body, Guard([this](auto& answer) {}));
//
// With no server set that URL is a bare path, which the in-process stand-in answers. While the device is offline
// every request fails, the stand-in's too.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/scene/Component.h"
#include "platform/backend/Backend.h"
#include "platform/http/HttpMessages.h"

namespace zestora {

class CurlWorker;

class HttpClient : public Component, public Singleton<HttpClient> {
public:
    using Done = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient() override;

    void Send(HttpRequest request, Done done);
    void Get(std::string url, Done done);
    // As Get, with time enough for a picture or a video.
    void Download(std::string url, Done done);
    void PostJson(std::string url, std::string json, Done done);

    Backend& StandIn() { return standIn; }
    // Some callback is still to come.
    bool IsBusy() const { return !onTheWire.empty() || !deliveries.empty(); }

    // For a driver whose frames outrun the wall clock: while a server owes an answer, waits for it at most this long.
    void WaitForNetwork(std::chrono::microseconds atMost);

private:
    struct Delivery {
        Done done;
        HttpResponse response;
    };

    void Update() override;

    Backend standIn;
    std::unique_ptr<CurlWorker> worker;
    std::map<long, Done> onTheWire;
    std::vector<Delivery> deliveries;
    long lastId = 0;
};

}  // namespace zestora
