#pragma once

#include <string>
#include <vector>

// The host's screen-reader announcer. Headless: it keeps what it was asked to say.
class VLSpeecher {
 public:
  // An announcement asked for later, as it was asked.
  struct DelayedRequest {
    std::string text;
    double delay = 0;
    bool operator==(const DelayedRequest&) const = default;
  };

  static void speakString(const std::string& text);
  // speakString:afterDelay: said when the main loop's clock reaches the
  // delay; nothing already pending is cancelled.
  static void speakString(const std::string& text, double delay);
  static std::vector<std::string> spokenStringsForTesting();
  static std::vector<DelayedRequest> delayedRequestsForTesting();
  static void resetForTesting();
};
