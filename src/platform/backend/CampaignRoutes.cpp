/*
 * Serves a campaign list and its media from a packaged folder, and counts the reports that come
 * back in a file under the backend's own data folder. The two reading routes capture a copy of the
 * packaged path, because the backend calls them after AddCampaignRoutes has returned.
 */
#include "platform/backend/CampaignRoutes.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Resources.h"
#include "platform/backend/Backend.h"
#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

struct Report {
    std::string campId;
    int act = 0;
    int type = 0;

    void Fields(RecordIo& io) {
        io("campId", campId);
        io("act", act);
        io("type", type);
    }
    void Validate() const { Require(!campId.empty(), "no campaign is named"); }
};

// The packaged list says "{origin}" where the address of this server belongs.
HttpResponse AnswerList(const BackendCall& call, const std::filesystem::path& creatives) {
    constexpr std::string_view kOrigin = "{origin}";
    HttpResponse answer = AnswerFile(creatives / "campaigns.json");
    // The search resumes behind the inserted origin, so that text is not scanned again: a match at
    // 10 with an origin of 21 characters continues at 31. An error answer has no placeholder and
    // passes through unchanged.
    for (std::size_t at = 0; (at = answer.body.find(kOrigin, at)) != std::string::npos; at += call.origin.size()) {
        answer.body.replace(at, kOrigin.size(), call.origin);
    }
    return answer;
}

HttpResponse CountReport(const BackendCall& call) {
    const auto report = FromJson<Report>(call.request.body);
    const std::filesystem::path file = call.folder / "campaign_reports.json";
    auto tally = FromJson<std::map<std::string, int>>(Resources::ReadFile(file).value_or("{}"));
    // A new key starts at 0, so its first report stores 1, for example under "c1 act 2 type 0".
    // Reading, counting and writing back loses no report because the backend runs one handler at a
    // time.
    ++tally[fmt::format("{} act {} type {}", report.campId, report.act, report.type)];
    return WriteFileAtomically(file, ToJson(tally)) ? AnswerJson("{}") : AnswerError(HttpStatus::kServerError);
}

}  // namespace

void AddCampaignRoutes(Backend& backend, const std::filesystem::path& creatives) {
    backend.Route("GET", "/api/camp/get", [creatives](const BackendCall& call) { return AnswerList(call, creatives); });
    backend.Route("GET", "/media/*",
                  [creatives](const BackendCall& call) { return AnswerFile(creatives / call.rest); });
    backend.Route("POST", "/api/camp/update", CountReport);
}

}  // namespace zestora
