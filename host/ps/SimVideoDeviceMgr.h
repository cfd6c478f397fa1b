#pragma once

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Plover/RealisticAvatarSeed.h"
#include "ps/IPSVideoDeviceMgr.h"
#include "ps/SimInterface.h"

namespace ps {

// What the face checks of a photo find, the same for every camera.
using SimPhotoCompliance = RealisticPhotoCompliance;

// A picture handed to the service is the photo's bitmap; its pixel size as
// "640x480", "none" for a null one.
std::string SimPictureSize(const void* picture);

// One simulated camera: the capture size and quality report a test gives
// it; every request is recorded and answers its seeded answer (1 by default).
class SimVideoDeviceController : public IPSVideoDeviceController {
 public:
  SimVideoDeviceController(SimState& state, std::string deviceID, std::mutex& complianceMutex,
                           const SimPhotoCompliance& compliance)
      : state_(state), deviceID_(std::move(deviceID)), complianceMutex_(complianceMutex), compliance_(compliance) {}

  int Is3DAvatarEffectOpened(PSScene scene) override { return request("Is3DAvatarEffectOpened", scene); }
  int GetCaptureSize(PSVideoCaptureSize& size) override {
    std::lock_guard lock(mutex_);
    size = captureSize_;
    return request("GetCaptureSize");
  }
  // The rotation is kept whatever the answer, as the camera shows it.
  int ApplyRotationAction(std::int32_t action) override {
    rotation_ = action;
    return request("ApplyRotationAction", action);
  }
  std::int32_t GetRotationAction() override {
    state_.call("GetRotationAction " + deviceID_);
    return rotation_;
  }
  int StartBioInfoVerify(const NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& r) override {
    return verify("StartBioInfoVerify", r);
  }
  int UpdateBioInfoVerify(const NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& r) override {
    return verify("UpdateBioInfoVerify", r);
  }
  int StopBioInfoVerify() override { return request("StopBioInfoVerify"); }
  int GeneratePhotoComplianceInfo(void* picture, const NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT* area, std::int32_t* status,
                                  NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS* faceStatus) override {
    NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT r = area ? *area : NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT{};
    state_.call("GeneratePhotoComplianceInfo " + deviceID_, SimPictureSize(picture), r.x, r.y, r.width, r.height);
    std::lock_guard lock(complianceMutex_);
    if (compliance_.result) {
      if (status) *status = compliance_.result->status;
      if (faceStatus) {
        const auto& f = compliance_.result->flags;
        *faceStatus = {f[0], f[1], f[2], f[3], f[4], {f[5], f[6], f[7], f[8]}};
      }
    }
    return compliance_.answer;
  }
  int IsBioInfoVerifying() override { return request("IsBioInfoVerifying"); }
  int GetBioInfoVerifyQualityReport(PSBioInfoQualityReport& report) override {
    std::lock_guard lock(mutex_);
    report.text = reportPresent_ ? report_.data() : nullptr;
    report.size = reportSize_;
    return request("GetBioInfoVerifyQualityReport");
  }

  // Any integer, as a service might report it.
  void setRotation(std::int32_t rotation) { rotation_ = rotation; }
  std::int32_t rotation() const { return rotation_; }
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
  int verify(const std::string& name, const NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& r) {
    state_.call(name + " " + deviceID_, r.mode, r.faceArea.x, r.faceArea.y, r.faceArea.width, r.faceArea.height,
                SimPictureSize(r.context), r.flag);
    return static_cast<int>(state_.answer(name, 1));
  }

  SimState& state_;
  std::string deviceID_;
  std::mutex& complianceMutex_;
  const SimPhotoCompliance& compliance_;
  std::mutex mutex_;
  std::atomic<std::int32_t> rotation_{0};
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
  // The seeded answer "GetCameraState"; without one, 1 while a camera is listed.
  int GetCameraState() override {
    state_.call("GetCameraState");
    std::lock_guard lock(mutex_);
    return static_cast<int>(state_.answer("GetCameraState", cameras_.empty() ? 0 : 1));
  }
  // The camera every scene uses, if any.
  std::optional<PSVideoDevice> sceneCamera() {
    std::lock_guard lock(mutex_);
    if (cameras_.empty()) return std::nullopt;
    return cameras_.front();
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
  void setPhotoCompliance(SimPhotoCompliance compliance) {
    std::lock_guard lock(complianceMutex_);
    compliance_ = std::move(compliance);
  }
  void reset() {
    sinks_.clear();
    setPhotoCompliance({});
    std::lock_guard lock(mutex_);
    cameras_.clear();
    // Kept: the module may still hold a controller pointer it read.
    for (auto& [id, controller] : controllers_) {
      controller->setRotation(0);
      controller->setCaptureSize(1280, 720);
      controller->setQualityReport(std::nullopt, 0);
    }
  }

 private:
  // Only listed cameras have a controller.
  SimVideoDeviceController* controllerLocked(const std::string& deviceID) {
    if (!state_.isAvailable("IPSVideoDeviceController")) return nullptr;
    auto listed = std::any_of(cameras_.begin(), cameras_.end(),
                              [&](const PSVideoDevice& c) { return c.deviceID.str() == deviceID; });
    if (!listed) return nullptr;
    auto& slot = controllers_[deviceID];
    if (!slot) slot = std::make_unique<SimVideoDeviceController>(state_, deviceID, complianceMutex_, compliance_);
    return slot.get();
  }

  std::mutex mutex_;
  std::vector<PSVideoDevice> cameras_;
  std::map<std::string, std::unique_ptr<SimVideoDeviceController>> controllers_;
  std::mutex complianceMutex_;
  SimPhotoCompliance compliance_;
};

}  // namespace ps
