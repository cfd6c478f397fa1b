#pragma once

// The clips web view, velt-host playing the clips feature that owns it.
// Requests cross without their parameters.

#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Result.h"

struct VeltHostClipsRequest {
  std::string function;
  std::optional<std::string> jsCallId;
  bool params = false;
  bool handled = false;
};

// The page's address and the requests the owner heard since the last look.
struct VeltHostClipsState {
  std::optional<std::string> current;
  bool blank = false;
  std::vector<VeltHostClipsRequest> requests;
};

class IVeltHostClipsHooks : public VeltHostHookArea {
 public:
  using Answer = velt_testing::Result<VeltHostClipsState>;
  virtual Answer requests() = 0;
  // The owner loads the address and handles only the names.
  virtual Answer open(const std::string& url, const std::vector<std::string>& names) = 0;
  // The owner answers a request with a result written as JSON.
  virtual Answer reply(const std::optional<std::string>& jsCallId, const std::string& resultJSON) = 0;
};
