#pragma once

#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"

// The module's info log: module "VeltSetting", the calling function and line.
#define VLSettingLog(...) \
  VLLogger::getLogger()->ts_infoLog(NSStringWithFormat(__VA_ARGS__), "VeltSetting", __PRETTY_FUNCTION__, __LINE__)

// An info line with no text, for callbacks whose call alone is the news.
#define VLSettingLogEmpty() VLLogger::getLogger()->ts_infoLog("", "VeltSetting", __PRETTY_FUNCTION__, __LINE__)

// The shared device sinks' reference counts, which the clips scene shares.
#define VLSettingClipsLog(...) \
  VLLogger::getLogger()->ts_infoLog(NSStringWithFormat(__VA_ARGS__), "VeltSetting_Clips", __PRETTY_FUNCTION__, __LINE__)
#define VLSettingClipsLogEmpty() \
  VLLogger::getLogger()->ts_infoLog("", "VeltSetting_Clips", __PRETTY_FUNCTION__, __LINE__)
