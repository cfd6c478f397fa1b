#pragma once

#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"

// Info log of the settings-service client: module "VeltSetting", the calling
// function and line.
#define VLPSLog(...) \
  VLLogger::getLogger()->ts_infoLog(NSStringWithFormat(__VA_ARGS__), "VeltSetting", __PRETTY_FUNCTION__, __LINE__)
