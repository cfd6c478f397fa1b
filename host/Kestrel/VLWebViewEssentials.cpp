#include "Kestrel/VLWebViewEssentials.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include <curl/curl.h>

std::string VLWebViewEssentials::extractHost(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
  if (!handle || url.empty()) return "";
  if (curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return "";
  char* host = nullptr;
  if (curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK || !host) return "";
  std::string answer(host);
  curl_free(host);
  return answer;
}

std::string VLWebViewEssentials::httpsHost(const std::string& url) {
  constexpr std::string_view kHttpsPrefix = "https://";
  auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
  if (url.size() < kHttpsPrefix.size() ||
      !std::equal(kHttpsPrefix.begin(), kHttpsPrefix.end(), url.begin(), [&](char p, char c) { return p == lower(c); }))
    return "";
  auto host = extractHost(url);
  std::transform(host.begin(), host.end(), host.begin(), lower);
  return host;
}
