#pragma once

#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"

// The module's info log: module "VeltSetting", the calling function and line.
#define VLSettingLog(...) \
  VLLogger::getLogger()->ts_infoLog(NSStringWithFormat(__VA_ARGS__), "VeltSetting", __PRETTY_FUNCTION__, __LINE__)
