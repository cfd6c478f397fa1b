#include "Kestrel/VLWebViewEssentials.h"

#include <memory>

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
