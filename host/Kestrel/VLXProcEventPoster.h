#pragma once

#include <nlohmann/json.hpp>

// Posts an event of the main process to every process: a call on fromPTBus
// to "xproc-event/<id>" with the user info.
class VLXProcEventPoster {
 public:
  static constexpr const char* kEventPathPrefix = "xproc-event/";
  static void postFromPT(int eventId, const nlohmann::json& userInfo);
};
