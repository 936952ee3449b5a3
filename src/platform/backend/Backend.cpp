/*
 * Keeps a table of routes and hands each request to the first entry whose path and method both
 * fit. The constructor fills the table with the standard routes, and routes added afterwards are
 * found before them. One mutex guards both adding and handling and stays locked while a handler
 * runs, so a handler must not call Route or Handle on the same backend. The Answer functions build
 * the responses that handlers return.
 */
#include "platform/backend/Backend.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/Resources.h"
#include "platform/backend/Routes.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

constexpr std::size_t kMaxSegmentLength = 128;

// Handlers make file names of it, so it must not be able to leave a folder.
bool IsPlainSegment(std::string_view text) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char may hold.
    const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
    return !text.empty() && text.size() <= kMaxSegmentLength && text.front() != '.' && std::ranges::all_of(text, plain);
}

// What the pattern's "*" stands for; nothing when the path does not match.
std::optional<std::string> Match(std::string_view pattern, std::string_view path) {
    if (!pattern.ends_with('*')) return pattern == path ? std::optional<std::string>("") : std::nullopt;
    pattern.remove_suffix(1);
    if (!path.starts_with(pattern) || !IsPlainSegment(path.substr(pattern.size()))) return std::nullopt;
    return std::string(path.substr(pattern.size()));
}

}  // namespace

Backend::Backend(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {
    AddConfigRoutes(*this);
    AddAccountRoutes(*this);
    AddLogServerRoutes(*this);
}

void Backend::Route(std::string method, std::string path, Handler handler) {
    const std::lock_guard lock(mutex);
    // Handle searches from the front, so inserting there lets a new route win over an older one
    // with the same path and method. The older entry stays in the table.
    routes.insert(routes.begin(), {std::move(method), std::move(path), std::move(handler)});
}

HttpResponse Backend::Handle(const HttpRequest& request, const std::string& origin) {
    const std::lock_guard lock(mutex);
    // Without a '?', find returns npos and substr keeps the whole URL.
    const std::string path = request.url.substr(0, request.url.find('?'));
    for (const Entry& route : routes) {
        const auto rest = Match(route.path, path);
        // A wrong method only moves the search on, so GET and PUT can share a path. If no entry
        // fits, the answer is "not found".
        if (!rest || route.method != request.method) continue;
        try {
            // The call refers to the request and the folder without owning them, so a handler must
            // not keep it after returning.
            return route.handler({request, origin, *rest, folder});
        } catch (const RecordError&) {
            return AnswerError(HttpStatus::kBadRequest);
        }
    }
    return AnswerError(HttpStatus::kNotFound);
}

HttpResponse AnswerJson(std::string json) { return {.body = std::move(json)}; }

HttpResponse AnswerError(int status) { return {.status = status, .body = "{}"}; }

HttpResponse AnswerStored(bool wasStored) {
    return wasStored ? AnswerJson("{}") : AnswerError(HttpStatus::kServerError);
}

HttpResponse AnswerFile(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> kTypes{
        {".json", kJsonContentType}, {".png", "image/png"}, {".jpg", "image/jpeg"}, {".mp4", "video/mp4"}};
    auto bytes = Resources::ReadFile(file);
    if (!bytes) return AnswerError(HttpStatus::kNotFound);
    // The lookup is case-sensitive and includes the dot: ".png" is found, but ".PNG" falls back to
    // the general binary type.
    const auto type = kTypes.find(file.extension().string());
    return {.body = std::move(*bytes), .contentType = type == kTypes.end() ? "application/octet-stream" : type->second};
}

}  // namespace zestora
