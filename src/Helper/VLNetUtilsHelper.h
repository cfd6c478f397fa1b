#pragma once

#include <optional>
#include <string>

// Class-method facade: does a URL belong to the client's current web environment.
class VLNetUtilsHelper {
 public:
  // NO for a nil or empty URL, and when the host's URL utility is absent.
  static bool isUrlMatchCurrentEnv(const std::optional<std::string>& url);
  // The address's host in lower case (hosts ignore case) when it is https;
  // empty otherwise. Pages that reach native code are told apart by it.
  static std::string httpsHost(const std::string& url);
};
