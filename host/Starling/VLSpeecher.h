#pragma once

#include <string>
#include <vector>

// The host's screen-reader announcer. Headless: it keeps what it was asked to say.
class VLSpeecher {
 public:
  static void speakString(const std::string& text);
  static std::vector<std::string> spokenStringsForTesting();
  static void resetForTesting();
};
