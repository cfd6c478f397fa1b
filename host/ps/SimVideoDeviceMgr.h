#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ps/IPSVideoDeviceMgr.h"
#include "ps/SimInterface.h"

namespace ps {

// One simulated camera: the capture size and quality report a test gives
// it; every request is recorded and answers its seeded answer (1 by default).
class SimVideoDeviceController : public IPSVideoDeviceController {
 public:
  SimVideoDeviceController(SimState& state, std::string deviceID) : state_(state), deviceID_(std::move(deviceID)) {}

  int Is3DAvatarEffectOpened(PSScene scene) override { return request("Is3DAvatarEffectOpened", scene); }
  int GetCaptureSize(PSVideoCaptureSize& size) override {
    std::lock_guard lock(mutex_);
    size = captureSize_;
    return request("GetCaptureSize");
  }
  int ApplyRotationAction(std::int32_t action) override { return request("ApplyRotationAction", action); }
  void StartBioInfoVerify(const NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& r) override {
    verify("StartBioInfoVerify", r);
  }
  void UpdateBioInfoVerify(const NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& r) override {
    verify("UpdateBioInfoVerify", r);
  }
  void StopBioInfoVerify() override { state_.call("StopBioInfoVerify " + deviceID_); }
  int IsBioInfoVerifying() override { return request("IsBioInfoVerifying"); }
  int GetBioInfoVerifyQualityReport(PSBioInfoQualityReport& report) override {
    std::lock_guard lock(mutex_);
    report.text = reportPresent_ ? report_.data() : nullptr;
    report.size = reportSize_;
    return request("GetBioInfoVerifyQualityReport");
  }

  void setCaptureSize(std::uint32_t width, std::uint32_t height) {
    std::lock_guard lock(mutex_);
    captureSize_ = {width, height, 30};
  }
  // The report's bytes exactly as given (no NUL is added) and the size the
  // camera claims; no bytes at all gives a null text.
  void setQualityReport(std::optional<std::vector<char>> bytes, std::uint32_t size) {
    std::lock_guard lock(mutex_);
    reportPresent_ = bytes.has_value();
    report_ = bytes.value_or(std::vector<char>());
    reportSize_ = size;
  }

 private:
  template <class... Args>
  int request(const std::string& name, const Args&... args) {
    state_.call(name + " " + deviceID_, args...);
    return static_cast<int>(state_.answer(name, 1));
  }
  void verify(const std::string& name, const NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& r) {
    state_.call(name + " " + deviceID_, r.mode, r.faceArea.x, r.faceArea.y, r.faceArea.width, r.faceArea.height,
                r.context == nullptr, r.flag);
  }

  SimState& state_;
  std::string deviceID_;
  std::mutex mutex_;
  PSVideoCaptureSize captureSize_{1280, 720, 30};
  bool reportPresent_ = false;
  std::vector<char> report_;
  std::uint32_t reportSize_ = 0;
};

// Cameras that tests plug in and unplug (the service then tells its sinks on
// its thread). The first listed camera is the one every scene uses.
class SimVideoDeviceMgr : public SimInterface<IPSVideoDeviceMgr, IPSVideoDeviceMgrSink> {
 public:
  explicit SimVideoDeviceMgr(SimState& state) : SimInterface("IPSVideoDeviceMgr", state) {}

  void GetDeviceList(std::vector<PSVideoDevice>& devices) override {
    state_.call("GetDeviceList");
    std::lock_guard lock(mutex_);
    devices = cameras_;
  }
  IPSVideoDeviceController* GetDeviceController(const Bsk::CStringT<char>& deviceID) override {
    state_.call("GetDeviceController", deviceID);
    std::lock_guard lock(mutex_);
    return controllerLocked(deviceID.str());
  }
  IPSVideoDeviceController* GetDeviceControllerOfScene(PSScene scene) override {
    state_.call("GetDeviceControllerOfScene", scene);
    std::lock_guard lock(mutex_);
    return cameras_.empty() ? nullptr : controllerLocked(cameras_.front().deviceID.str());
  }

  // Test and velt-host side. Controllers live as long as the service.
  void setCameras(std::vector<PSVideoDevice> cameras) {
    std::lock_guard lock(mutex_);
    cameras_ = std::move(cameras);
  }
  SimVideoDeviceController* controller(const std::string& deviceID) {
    std::lock_guard lock(mutex_);
    return controllerLocked(deviceID);
  }
  void plug(const PSVideoDevice& camera) {
    {
      std::lock_guard lock(mutex_);
      cameras_.push_back(camera);
    }
    Bsk::CStringT<char> id = camera.deviceID;
    sinks_.fireLater([id](IPSVideoDeviceMgrSink* sink) { sink->OnVideoDeviceAdded(id); });
  }
  bool unplug(const std::string& deviceID) {
    {
      std::lock_guard lock(mutex_);
      auto removed = std::erase_if(cameras_, [&](const PSVideoDevice& c) { return c.deviceID.str() == deviceID; });
      if (!removed) return false;
    }
    Bsk::CStringT<char> id(deviceID);
    sinks_.fireLater([id](IPSVideoDeviceMgrSink* sink) { sink->OnVideoDeviceRemoved(id); });
    return true;
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    cameras_.clear();
    // Kept: the module may still hold a controller pointer it read.
    for (auto& [id, controller] : controllers_) {
      controller->setCaptureSize(1280, 720);
      controller->setQualityReport(std::nullopt, 0);
    }
  }

 private:
  // Only listed cameras have a controller.
  SimVideoDeviceController* controllerLocked(const std::string& deviceID) {
    auto listed = std::any_of(cameras_.begin(), cameras_.end(),
                              [&](const PSVideoDevice& c) { return c.deviceID.str() == deviceID; });
    if (!listed) return nullptr;
    auto& slot = controllers_[deviceID];
    if (!slot) slot = std::make_unique<SimVideoDeviceController>(state_, deviceID);
    return slot.get();
  }

  std::mutex mutex_;
  std::vector<PSVideoDevice> cameras_;
  std::map<std::string, std::unique_ptr<SimVideoDeviceController>> controllers_;
};

}  // namespace ps
