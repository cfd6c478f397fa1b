#pragma once

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ps/IPSAudioDeviceMgr.h"
#include "ps/SimSinkSet.h"

namespace ps {

// Microphones and speakers that tests and velt-host plug in and unplug (the
// service then tells its sinks on its thread). The first listed device is
// the system's default and works unless another one was picked with
// setWorkingMicrophone. Requests answer their seeded answer (1 by default).
class SimAudioDeviceMgr : public IPSAudioDeviceMgr {
 public:
  explicit SimAudioDeviceMgr(SimState& state) : state_(state), sinks_("IPSAudioDeviceMgr", state) {}
  void AddSink(IPSAudioDeviceMgrSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSAudioDeviceMgrSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSAudioDeviceMgrSink>& sinks() { return sinks_; }

  void GetMicList(std::vector<PSAudioDevice>& devices) override {
    state_.call("GetMicList");
    std::lock_guard lock(mutex_);
    devices = mics_;
  }
  void GetSpeakerList(std::vector<PSAudioDevice>& devices) override {
    state_.call("GetSpeakerList");
    std::lock_guard lock(mutex_);
    devices = speakers_;
  }
  std::int32_t GetMicDeviceCount() override {
    state_.call("GetMicDeviceCount");
    std::lock_guard lock(mutex_);
    return static_cast<std::int32_t>(mics_.size());
  }
  Bsk::CStringT<char> GetWorkingMicName() override { return working(mics_, workingMic_).name; }
  Bsk::CStringT<char> GetWorkingMicID() override { return working(mics_, workingMic_).deviceID; }
  Bsk::CStringT<char> GetWorkingSpkName() override { return working(speakers_, workingSpeaker_).name; }
  Bsk::CStringT<char> GetWorkingSpkID() override { return working(speakers_, workingSpeaker_).deviceID; }
  Bsk::CStringT<char> GetSysDefMicName() override { return working(mics_, {}).name; }
  Bsk::CStringT<char> GetSysDefSpkName() override { return working(speakers_, {}).name; }
  void GetVvHostMicInfo(PSScene scene, Bsk::CStringT<char>& hostID, Bsk::CStringT<char>& name) override {
    state_.call("GetVvHostMicInfo", scene);
    std::lock_guard lock(mutex_);
    hostID = vvHostMic_.first;
    name = vvHostMic_.second;
  }

  int StartMicRecord(PSScene scene, std::int32_t dummy, std::int32_t silent) override {
    return request("StartMicRecord", scene, dummy, silent);
  }
  int StopMicRecord(PSScene scene) override { return request("StopMicRecord", scene); }
  int StartRecordVoicePrint(PSScene scene) override { return request("StartRecordVoicePrint", scene); }
  int StopRecordVoicePrint(PSScene scene) override { return request("StopRecordVoicePrint", scene); }
  int PlayVoicePrint() override { return request("PlayVoicePrint"); }
  int IsVoicePrintDataExist(bool manual) override { return request("IsVoicePrintDataExist", manual); }
  int DeletePersonalizedAudioSignature(bool manual, bool withoutRequest) override {
    return request("DeletePersonalizedAudioSignature", manual, withoutRequest);
  }
  void StartPlayFileSerially(PSScene scene, std::int32_t soundType, std::int32_t loop, const char* filePath) override {
    state_.call("StartPlayFileSerially", scene, soundType, loop, filePath);
  }
  void StopPlayFileSerially(PSScene scene, std::int32_t soundType) override {
    state_.call("StopPlayFileSerially", scene, soundType);
  }

  int StartMicForIdle(PSScene scene) override { return request("StartMicForIdle", scene); }
  int StopMicForIdle(PSScene scene) override { return request("StopMicForIdle", scene); }
  int StartSpkForIdle(PSScene scene) override { return request("StartSpkForIdle", scene); }
  int StopSpkForIdle(PSScene scene) override { return request("StopSpkForIdle", scene); }
  int StartComputerAudioShare(PSScene scene) override { return request("StartComputerAudioShare", scene); }
  int StopComputerAudioShare(PSScene scene) override { return request("StopComputerAudioShare", scene); }
  void NotifyShareAudioDriverInstalled(PSScene scene) override { state_.call("NotifyShareAudioDriverInstalled", scene); }
  int IsAudioDeviceInstalled() override { return request("IsAudioDeviceInstalled"); }
  int IsSupportLoopbackSystemAudio() override { return request("IsSupportLoopbackSystemAudio"); }

  void StartVoiceDurationTracking(PSScene scene) override { state_.call("StartVoiceDurationTracking", scene); }
  void StopVoiceDurationTracking(PSScene scene, std::uint32_t* duration) override {
    state_.call("StopVoiceDurationTracking", scene);
    if (duration) *duration = static_cast<std::uint32_t>(state_.answer("QueryVoiceDuration", 0));
  }
  std::uint32_t QueryVoiceDuration(PSScene scene) override {
    state_.call("QueryVoiceDuration", scene);
    return static_cast<std::uint32_t>(state_.answer("QueryVoiceDuration", 0));
  }

  std::int32_t GetSystemAudioPermissionStatus() override { return request("GetSystemAudioPermissionStatus"); }
  std::int32_t GetMicrophonePermissionStatus() override { return request("GetMicrophonePermissionStatus"); }
  void RequestSystemAudioPermission() override { state_.call("RequestSystemAudioPermission"); }
  void RequestMicrophonePermission() override { state_.call("RequestMicrophonePermission"); }
  int ConfigureSystemAudioCapture(bool enable) override { return request("ConfigureSystemAudioCapture", enable); }

  // Test and velt-host side.
  void setMicrophones(std::vector<PSAudioDevice> devices) {
    std::lock_guard lock(mutex_);
    mics_ = std::move(devices);
  }
  void setSpeakers(std::vector<PSAudioDevice> devices) {
    std::lock_guard lock(mutex_);
    speakers_ = std::move(devices);
  }
  void setWorkingMicrophone(std::string deviceID) {
    std::lock_guard lock(mutex_);
    workingMic_ = std::move(deviceID);
  }
  void setVvHostMicInfo(std::string hostID, std::string name) {
    std::lock_guard lock(mutex_);
    vvHostMic_ = {std::move(hostID), std::move(name)};
  }
  // Adds the device and tells the sinks (OnMicDeviceAdded / OnSpkDeviceAdded).
  void plug(const PSAudioDevice& device, bool microphone) {
    {
      std::lock_guard lock(mutex_);
      (microphone ? mics_ : speakers_).push_back(device);
    }
    Bsk::CStringT<char> id = device.deviceID;
    sinks_.fireLater([id, microphone](IPSAudioDeviceMgrSink* sink) {
      microphone ? sink->OnMicDeviceAdded(id) : sink->OnSpkDeviceAdded(id);
    });
  }
  // Removes the device; the sinks hear whether it was the working one. False
  // when no such device is listed.
  bool unplug(const std::string& deviceID, bool microphone) {
    std::int32_t active = 0;
    {
      std::lock_guard lock(mutex_);
      auto& list = microphone ? mics_ : speakers_;
      auto it = std::find_if(list.begin(), list.end(), [&](const PSAudioDevice& d) { return d.deviceID.str() == deviceID; });
      if (it == list.end()) return false;
      active = workingLocked(list, microphone ? workingMic_ : workingSpeaker_).deviceID.str() == deviceID ? 1 : 0;
      list.erase(it);
    }
    Bsk::CStringT<char> id(deviceID);
    sinks_.fireLater([id, active, microphone](IPSAudioDeviceMgrSink* sink) {
      microphone ? sink->OnMicDeviceRemoved(id, active) : sink->OnSpkDeviceRemoved(id, active);
    });
    return true;
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    mics_.clear();
    speakers_.clear();
    workingMic_.clear();
    workingSpeaker_.clear();
    vvHostMic_ = {};
  }

 private:
  template <class... Args>
  int request(const std::string& name, const Args&... args) {
    state_.call(name, args...);
    return static_cast<int>(state_.answer(name, kDefaultAnswers.count(name) ? kDefaultAnswers.at(name) : 1));
  }
  PSAudioDevice working(const std::vector<PSAudioDevice>& list, const std::string& picked) {
    std::lock_guard lock(mutex_);
    return workingLocked(list, picked);
  }
  static PSAudioDevice workingLocked(const std::vector<PSAudioDevice>& list, const std::string& picked) {
    for (const auto& d : list)
      if (d.deviceID.str() == picked) return d;
    return list.empty() ? PSAudioDevice{} : list.front();
  }

  // Facts of a fresh machine: no sound driver, no voice print, permissions not yet asked.
  inline static const std::map<std::string, std::int64_t> kDefaultAnswers = {
      {"IsAudioDeviceInstalled", 0},
      {"IsVoicePrintDataExist", 0},
      {"GetSystemAudioPermissionStatus", 0},
      {"GetMicrophonePermissionStatus", 0},
  };

  SimState& state_;
  SimSinkSet<IPSAudioDeviceMgrSink> sinks_;
  std::mutex mutex_;
  std::vector<PSAudioDevice> mics_;
  std::vector<PSAudioDevice> speakers_;
  std::string workingMic_;
  std::string workingSpeaker_;
  std::pair<std::string, std::string> vvHostMic_;
};

}  // namespace ps
