#pragma once

#include <cstdint>
#include <vector>

#include "Plover/CStringT.h"

// Packed colour of the service: bits 0-7 red, 8-15 green, 16-23 blue,
// 24-31 alpha.
using NVQ_MC_DATA_BLOCK_COLOR = std::uint32_t;

namespace ps {

// 1 default, 2 clips, 3 and 4 further scenes.
using PSScene = std::int32_t;
// Single bits 1 to 128 and bit 30.
using PSFrameResolution = std::int32_t;
using PSAsyncRecordingActionType = std::uint32_t;
using PSTerminateReason = std::int32_t;
using UserAccountUpdateType = std::int32_t;

struct PSRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const PSRect&) const = default;
};

struct PSAsyncRecordingActionToken {
  PSAsyncRecordingActionType actionType = 1;
  Bsk::CStringT<char> webRecordInfo;
};

struct PSRecordLayout {
  std::int32_t layoutType = 0;
  std::int32_t flipped = 0;  // non-zero: the two sides swapped
  double videoSide = 0;      // fraction of the width
};

struct PSUploadResult {
  std::uint32_t recordingID = 0;
  Bsk::CStringT<char> webRecordingID;
  std::int32_t status = 0;
  std::int32_t errorCode = 0;
  std::int32_t retryable = 0;  // non-zero: may be tried again
};

struct PSBandwidthLimitInfo {
  std::int32_t sendLimitKbps = 0;
  std::int32_t receiveLimitKbps = 0;
};

// A meeting host the user allowed to unmute them.
struct PSAllowedUnmuteHostInfo {
  Bsk::CStringT<char> hostID;
  Bsk::CStringT<char> hostName;
};

// A microphone or speaker as the service lists it.
struct PSAudioDevice {
  Bsk::CStringT<char> deviceID;
  Bsk::CStringT<char> name;
  Bsk::CStringT<char> alias;
  std::int32_t transportType = 0;
};

struct PSAudioDeviceBriefInfo {
  Bsk::CStringT<char> deviceID;
  std::int32_t deviceStatus = 0;
};

// The applications using the microphone.
struct PSMicrophoneUsageInfo {
  std::vector<Bsk::CStringT<char>> appNames;
  std::vector<Bsk::CStringT<char>> appIdentifiers;
  std::vector<Bsk::CStringT<char>> allActiveApps;
  std::int32_t appsTotalNum = 0;
  std::int32_t appsChangeNum = 0;
  std::int32_t usageType = 0;
};

}  // namespace ps
