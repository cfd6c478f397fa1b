#pragma once

#include <optional>
#include <string>

// Class-method facade: does a URL belong to the client's current web environment.
class VLNetUtilsHelper {
 public:
  // NO for a nil or empty URL, and when the host's URL utility is absent.
  static bool isUrlMatchCurrentEnv(const std::optional<std::string>& url);
};
