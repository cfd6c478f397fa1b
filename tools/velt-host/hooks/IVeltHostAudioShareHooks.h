/*
 * Hands over a process list and an optional sound server number through one call.
 */
#pragma once

// What the audio driver installer reads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"

struct VeltHostAudioShareProcess {
  long pid = 0;
  std::string name;
  // An absent name stays distinct from an empty one.
  std::optional<std::string> userName;
};

struct VeltHostAudioShareProcesses {
  std::vector<VeltHostAudioShareProcess> processes;
  std::optional<std::int32_t> soundServer;
};

class IVeltHostAudioShareHooks : public VeltHostHookArea {
 public:
  virtual VeltHostAudioShareProcesses processes() = 0;
};
