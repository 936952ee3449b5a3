// The stand-in for the game's servers (docs/backend.md): a table of routes over one folder of files. The game calls
// it in-process when no server is set, and zestora-devserver serves it on loopback. Handlers run one at a time and
// without an engine, so they use neither managers nor the game's clock.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/http/HttpMessages.h"

namespace zestora {

// A request as its handler sees it.
struct BackendCall {
    const HttpRequest& request;
    std::string origin;  // what goes before a path to make a URL that leads back here
    std::string rest;    // what the route's "*" stood for: letters, digits and "-_." only, and no leading dot
    const std::filesystem::path& folder;
};

class Backend {
public:
    // A handler that lets a RecordError escape answers "400 Bad Request".
    using Handler = std::function<HttpResponse(const BackendCall&)>;

    // Has every standard route. The folder is made when something is first stored.
    explicit Backend(std::filesystem::path dataFolder);

    // `path` is exact, or ends in "*" for one last segment. A later route takes the place of an earlier one.
    void Route(std::string method, std::string path, Handler handler);

    // The request's URL is a path, perhaps with a query, which is ignored.
    HttpResponse Handle(const HttpRequest& request, const std::string& origin = {});

private:
    struct Entry {
        std::string method;
        std::string path;
        Handler handler;
    };

    std::filesystem::path folder;
    std::vector<Entry> routes;
    std::mutex mutex;
};

HttpResponse AnswerJson(std::string json);
HttpResponse AnswerError(int status);
HttpResponse AnswerStored(bool wasStored);
// "404 Not Found" when the file cannot be read. The content type follows the extension.
HttpResponse AnswerFile(const std::filesystem::path& file);

}  // namespace zestora
