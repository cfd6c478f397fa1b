#pragma once

#include <optional>
#include <string>

// One model's values in a speech-recognition telemetry event.
struct VLLocalAsrEntityInfo {
  std::string modelName;
  std::optional<std::string> modelVersion;
  bool isFirstTime = false;
  bool hasIsFirstTime = false;
  std::optional<bool> downloadStatus;
  std::optional<bool> result;
  double randomDelaySeconds = 0;
  bool hasRandomDelaySeconds = false;
};
