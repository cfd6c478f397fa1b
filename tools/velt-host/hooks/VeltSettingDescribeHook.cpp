/*
 * Builds a JSON value for the asked topic and dumps it into a function-local static string, which
 * keeps the returned pointer valid after the call; a null argument counts as an empty topic.
 */
#include "VeltSettingDescribeHook.h"

#include <string>

#include <nlohmann/json.hpp>

#include "SettingDialog/DunlinImplemented/Recording/VLCloudRecordingGate.h"

const char* VeltSettingDescribe(const char* what) {
  static std::string text;
  std::string topic = what ? what : "";
  nlohmann::json out;
  if (topic == "recording") {
    out = {{"transcoderSuite", VLRecordingTranscoderSuiteName()},
           {"keepTempFiles", VLIsSaveAllRecordTemporalFilesEnabled()}};
  }
  text = out.dump();
  return text.c_str();
}
