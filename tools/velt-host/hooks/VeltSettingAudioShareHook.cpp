/*
 * Answers a JSON request about the audio processes with JSON text, parsing it, handing objects to
 * the operation handler and dumping the result into a static string. Bad input and unknown
 * operations come back as an "error" member.
 */
#include "VeltSettingAudioShareHook.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Foundation/NSJSONSerialization.h"
#include "Setting/Audio/VLSettingAudioShareMgr.h"

namespace {
nlohmann::json handle(const nlohmann::json& request) {
  auto mgr = VLSettingAudioShareMgr::shared();
  auto op = request.value("op", std::string());
  if (op == "processes") {
    auto pid = mgr->getCoreAudioProcessID();
    // The sound server is JSON null when no process ID is found.
    return {{"processes", mgr->getProcessList()}, {"soundServer", pid ? nlohmann::json(*pid) : nlohmann::json()}};
  }
  return {{"error", "unknown request"}};
}
}  // namespace

const char* VeltSettingAudioShareRequest(const char* requestJSON) {
  static std::string text;
  auto request = NSJSONSerialization::JSONObjectWithData(requestJSON ? requestJSON : "");
  text = (request && request->is_object() ? handle(*request) : nlohmann::json{{"error", "not a JSON object"}}).dump();
  return text.c_str();
}
