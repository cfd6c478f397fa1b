#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

inline constexpr const char* VQSignOutNotification = "VQSignOutNotification";

// The main application's handler of sink events: a notice posted here
// reaches the application's own observers (the default notification centre).
class VQPTSinkEventHandler {
 public:
  static void notify(const std::string& name, const nlohmann::json& object);

  struct Notice {
    std::string name;
    nlohmann::json object;
  };
  static std::vector<Notice> noticesForTesting();
  static void resetForTesting();
};
