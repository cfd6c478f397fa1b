#pragma once

#include "Base/VLLogFunction.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"

// The module's info log: module "VeltSetting", the calling method
// ("-[Class method]", Base/VLLogFunction.h) and line.
#define VLSettingLog(...) VLSettingLogIn(VL_LOG_FUNCTION, __VA_ARGS__)

// An info line with no text, for callbacks whose call alone is the news.
#define VLSettingLogEmpty() VLLogger::getLogger()->ts_infoLog("", "VeltSetting", VL_LOG_FUNCTION.view(), __LINE__)

// The same with the method's selector as the design writes it, where its
// keywords are what the line is read by ("checkImage:").
#define VLSettingLogSelector(selector, ...) VLSettingLogIn(VL_LOG_SELECTOR(selector), __VA_ARGS__)

// With a field made elsewhere: a block inside a class method takes its
// method's field outside the block (a lambda's signature does not say that
// the method it is in is static).
#define VLSettingLogIn(field, ...) \
  VLLogger::getLogger()->ts_infoLog(NSStringWithFormat(__VA_ARGS__), "VeltSetting", (field).view(), __LINE__)

// A line whose text is the method's field and a space, as the design's
// "%s " lines with the method's name: VLSettingLogSignature(VL_LOG_FUNCTION, __LINE__).
inline void VLSettingLogSignature(const vl_log::FunctionField& field, int line) {
  VLLogger::getLogger()->ts_infoLog(std::string(field.view()) + " ", "VeltSetting", field.view(), line);
}

// The shared device sinks' reference counts, which the clips scene shares.
#define VLSettingClipsLog(...)                                                                                    \
  VLLogger::getLogger()->ts_infoLog(NSStringWithFormat(__VA_ARGS__), "VeltSetting_Clips", VL_LOG_FUNCTION.view(), \
                                    __LINE__)
#define VLSettingClipsLogEmpty() \
  VLLogger::getLogger()->ts_infoLog("", "VeltSetting_Clips", VL_LOG_FUNCTION.view(), __LINE__)

// A settings-service sink's callback: the C++ callback's whole signature
// names it ("virtual void VLPSAppSink::OnIPCDisconnected()"), as the
// service's interfaces are C++.
#define VLSettingSinkLog(...) \
  VLLogger::getLogger()->ts_infoLog(NSStringWithFormat(__VA_ARGS__), "VeltSetting", __PRETTY_FUNCTION__, __LINE__)
#define VLSettingSinkLogEmpty() VLLogger::getLogger()->ts_infoLog("", "VeltSetting", __PRETTY_FUNCTION__, __LINE__)
