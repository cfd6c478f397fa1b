#pragma once

#include <string>

// The kit's helpers for the pages its web views show.
class VLWebViewEssentials {
 public:
  // The host part of an address ("https://a.velt.us:443/x" gives
  // "a.velt.us"); empty when the text is no address with a host.
  static std::string extractHost(const std::string& url);
  // The host of an https address in lower case (hosts ignore case); empty
  // for any other address.
  static std::string httpsHost(const std::string& url);
};
