#pragma once

#include <memory>
#include <mutex>

#include "Base/VLSettingLog.h"
#include "SettingsServiceClient/VLPSScene.h"

// A device-manager sink shared by every scene of the process: added to the
// device manager of the first scene that registers, counted for the others,
// and removed when the last one lets go. Its callbacks fan out to every scene.
template <class Sink, class DeviceMgr>
class VLPSSharedDeviceSink {
 public:
  // kind names the device family in the log ("audio", "video").
  explicit VLPSSharedDeviceSink(const char* kind) : kind_(kind) {}

  void retain(VLPSScene scene, DeviceMgr* deviceMgr, bool& registered) {
    if (registered) return;
    std::lock_guard lock(mutex_);
    if (!sink_) {
      sink_ = std::make_unique<Sink>();
      deviceMgr_ = deviceMgr;
      if (deviceMgr_) deviceMgr_->AddSink(sink_.get());
      VLSettingClipsLog("%s deviceMgrSink created, scene:%ld, sink:%p, mgr:%p", kind_, static_cast<long>(scene),
                        static_cast<void*>(sink_.get()), static_cast<void*>(deviceMgr_));
    }
    registered = true;
    ++refCount_;
    VLSettingClipsLog("%s deviceMgrSink retain, scene:%ld, refCount:%ld", kind_, static_cast<long>(scene), refCount_);
  }

  void release(VLPSScene scene, bool& registered) {
    if (!registered) return;
    registered = false;
    std::lock_guard lock(mutex_);
    --refCount_;
    VLSettingClipsLog("%s deviceMgrSink release, scene:%ld, refCount:%ld", kind_, static_cast<long>(scene), refCount_);
    if (refCount_ >= 1) return;
    refCount_ = 0;
    if (!sink_) return;
    if (deviceMgr_) deviceMgr_->RemoveSink(sink_.get());
    sink_.reset();
    deviceMgr_ = nullptr;
    VLSettingClipsLog("%s deviceMgrSink destroyed, scene:%ld", kind_, static_cast<long>(scene));
  }

  long refCount() {
    std::lock_guard lock(mutex_);
    return refCount_;
  }

 private:
  const char* kind_;
  std::mutex mutex_;
  std::unique_ptr<Sink> sink_;
  DeviceMgr* deviceMgr_ = nullptr;
  long refCount_ = 0;
};
