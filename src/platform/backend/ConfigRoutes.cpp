/*
 * Answers a config request by reading the data folder anew each time, so an edited file shows in
 * the next answer without a restart.
 */
#include "engine/core/Resources.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Protocol.h"
#include "platform/backend/Routes.h"

namespace zestora {
namespace {

// Every file "config/<key>.json" is the value of that key.
HttpResponse AnswerConfig(const BackendCall& call) {
    std::map<std::string, std::string> values;
    std::error_code noFolder;
    // With the error code, a missing folder gives an empty range instead of an exception, and the
    // answer holds an empty map.
    for (const auto& file : std::filesystem::directory_iterator(call.folder / "config", noFolder)) {
        if (file.path().extension() != ".json") continue;
        if (auto text = Resources::ReadFile(file.path())) values[file.path().stem().string()] = std::move(*text);
    }
    return AnswerJson(ToJson(Protocol::ConfigAnswer{std::move(values)}));
}

}  // namespace

void AddConfigRoutes(Backend& backend) { backend.Route("GET", Protocol::kConfigPath, AnswerConfig); }

}  // namespace zestora
