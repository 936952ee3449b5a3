// The stand-in for the cross-promotion server: one sample campaign, its creatives, and a tally of the reports in
// "campaign_reports.json".
#pragma once

#include <filesystem>

namespace zestora {

class Backend;

// `creatives` is the packaged folder assets/campaign.
void AddCampaignRoutes(Backend& backend, const std::filesystem::path& creatives);

}  // namespace zestora
