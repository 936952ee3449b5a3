#include "platform/http/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace zestora {
namespace {

constexpr unsigned kLoopbackNetwork = 127;

std::string TakeCurlText(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return owned ? owned.get() : "";
}

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    return TakeCurlText(text);
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == kLoopbackNetwork;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

bool IsStandInUrl(std::string_view url) { return url.starts_with('/'); }

std::string CheckUrl(const std::string& url) {
    if (IsStandInUrl(url)) return {};
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "not a whole URL";
    const std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    if (scheme == "https" || (scheme == "http" && IsLoopback(UrlPart(parsed.get(), CURLUPART_HOST)))) return {};
    return "only https may leave this machine";
}

std::string EscapeForUrl(const std::string& text) {
    return TakeCurlText(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
}

}  // namespace zestora
