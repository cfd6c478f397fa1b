#pragma once

#include <cstdint>
#include <memory>

// The meeting window's managers the effects code tells about the user's own
// video; every method is optional.
class IVLMTVideoMgr {
 public:
  virtual ~IVLMTVideoMgr() = default;
  virtual void onMyVideoDevideRunStarted(std::int32_t runType) { (void)runType; }
};
class IVLMTCustomViewMgr {
 public:
  virtual ~IVLMTCustomViewMgr() = default;
  virtual void onMyVideoDeviceRunStarted(std::int64_t runType) { (void)runType; }
};

// Router singleton of a meeting process: the meeting window's own router.
class IVLMTRouterCenter {
 public:
  virtual ~IVLMTRouterCenter() = default;
  virtual std::shared_ptr<IVLMTVideoMgr> videoMgr() = 0;
  virtual std::shared_ptr<IVLMTCustomViewMgr> customViewMgr() = 0;
};
