/*
 * Simulates the machine's microphones and speakers, with recording, playback, channel masks and
 * permissions. Tests fill the device lists through the setters at the end of the public part, and
 * the module's getters return copies taken under mutex_. Most requests go through request(), which
 * answers from the shared state. Plugging, unplugging and the natural end of a play are told to
 * the sinks through fireLater. A play is tracked from startPlay until its timer, stopPlay or reset
 * removes it.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Darwin/SystemRoot.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Dispatch/Dispatch.h"
#include "ps/IPSAudioDeviceMgr.h"
#include "ps/SimInterface.h"

namespace ps {

// Microphones and speakers that tests and velt-host plug in and unplug (the
// service then tells its sinks on its thread). The first listed device is
// the system's default and works unless another one was picked with
// setWorkingMicrophone. Requests answer their seeded answer (1 by default).
class SimAudioDeviceMgr : public SimInterface<IPSAudioDeviceMgr, IPSAudioDeviceMgrSink> {
 public:
  explicit SimAudioDeviceMgr(SimState& state) : SimInterface("IPSAudioDeviceMgr", state) {}

  void GetMicList(std::vector<PSAudioDevice>& devices) override {
    state_.call("GetMicList");
    std::lock_guard lock(mutex_);
    // The assignment replaces whatever the caller's vector held.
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
  // The list is passed by reference and read only once working() holds the lock, so these getters
  // must not lock mutex_ themselves.
  Bsk::CStringT<char> GetWorkingMicName() override { return working(mics_, workingMic_).name; }
  Bsk::CStringT<char> GetWorkingMicID() override { return working(mics_, workingMic_).deviceID; }
  Bsk::CStringT<char> GetWorkingSpkName() override { return working(speakers_, workingSpeaker_).name; }
  Bsk::CStringT<char> GetWorkingSpkID() override { return working(speakers_, workingSpeaker_).deviceID; }
  // An empty pick matches no device that has an id, so the first listed one is returned even when
  // a test picked another.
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
  int StartPlayFileSerially(PSScene scene, std::int32_t soundType, std::int32_t loop, const char* filePath) override {
    state_.call("StartPlayFileSerially", scene, soundType, loop, filePath);
    int result = static_cast<int>(state_.answer("StartPlayFileSerially", 1));
    // An answer seeded to something else means the play didn't start: nothing is tracked and no
    // end will be told.
    if (result == 1)
      startPlay({scene, soundType}, [scene, soundType](IPSAudioDeviceMgrSink* sink) {
        sink->OnPlayFileSeriallyStopped(scene, soundType, 1, 0);
      });
    return result;
  }
  void StopPlayFileSerially(PSScene scene, std::int32_t soundType) override {
    state_.call("StopPlayFileSerially", scene, soundType);
    // The sinks hear nothing of a stop made here; the pending timer finds the play gone and stays
    // silent.
    stopPlay({scene, soundType});
  }
  int StartPlayRecordSerially(PSScene scene, std::int32_t loop) override {
    int result = request("StartPlayRecordSerially", scene, loop);
    // The recording shares the tracking of file plays, with kRecordPlay in place of a sound type,
    // so each scene has one such entry.
    if (result == 1)
      startPlay({scene, kRecordPlay},
                [scene](IPSAudioDeviceMgrSink* sink) { sink->OnPlayRecordSeriallyStopped(scene, 1, 0); });
    return result;
  }
  int StopPlayRecordSerially(PSScene scene) override {
    // The play is dropped whatever answer is seeded for the request.
    stopPlay({scene, kRecordPlay});
    return request("StopPlayRecordSerially", scene);
  }
  int IsSoundChoiceSupported() override { return request("IsSoundChoiceSupported"); }
  void ApplyEchoCancellation(bool enable) override {
    state_.call("ApplyEchoCancellation", enable);
    std::lock_guard lock(mutex_);
    echoCancellation_ = enable;
  }
  std::int32_t GetInputChannels(std::uint32_t* excludedMask, const Bsk::CStringT<char>& deviceID) override {
    state_.call("GetInputChannels", deviceID);
    // Both GetWorkingMicID and catalogue() lock mutex_, which is not recursive, so they must
    // finish before the lock below is taken.
    auto id = deviceID.IsEmpty() ? GetWorkingMicID().str() : deviceID.str();
    // Kept in a local because device may point into it until the return.
    auto known = catalogue();
    auto* device = device_catalogue::find(known, "microphone", id);
    std::lock_guard lock(mutex_);
    // Checked with count first, as operator[] alone would add an entry for an id that was only
    // asked about. Without a stored mask the caller gets 0.
    if (excludedMask) *excludedMask = channelMasks_.count(id) ? channelMasks_[id] : 0;
    // An id the catalogue doesn't know has 0 channels, even if setMicrophones listed it.
    return device ? device->channels : 0;
  }
  int SetInputChannels(std::uint32_t excludedMask, const Bsk::CStringT<char>& deviceID) override {
    state_.call("SetInputChannels", excludedMask, deviceID);
    // An empty id means the working microphone, resolved now: the mask stays with that device when
    // another one starts working.
    auto id = deviceID.IsEmpty() ? GetWorkingMicID().str() : deviceID.str();
    std::lock_guard lock(mutex_);
    channelMasks_[id] = excludedMask;
    return 1;
  }

  int StartMicForIdle(PSScene scene) override { return request("StartMicForIdle", scene); }
  int StopMicForIdle(PSScene scene) override { return request("StopMicForIdle", scene); }
  int StartSpkForIdle(PSScene scene) override { return request("StartSpkForIdle", scene); }
  int StopSpkForIdle(PSScene scene) override { return request("StopSpkForIdle", scene); }
  int StartComputerAudioShare(PSScene scene) override { return request("StartComputerAudioShare", scene); }
  int StopComputerAudioShare(PSScene scene) override { return request("StopComputerAudioShare", scene); }
  void NotifyShareAudioDriverInstalled(PSScene scene) override {
    state_.call("NotifyShareAudioDriverInstalled", scene);
  }
  // The share driver counts as installed while its folder is in the system's audio plug-ins folder.
  int IsAudioDeviceInstalled() override {
    state_.call("IsAudioDeviceInstalled");
    std::error_code ec;
    // With the error code passed in, a failed lookup counts as not installed instead of throwing.
    return std::filesystem::exists(darwin::systemRootPath() + "/Library/Audio/Plug-Ins/HAL/VeltAudioDevice.driver", ec);
  }
  int IsSupportLoopbackSystemAudio() override { return request("IsSupportLoopbackSystemAudio"); }

  void StartVoiceDurationTracking(PSScene scene) override { state_.call("StartVoiceDurationTracking", scene); }
  void StopVoiceDurationTracking(PSScene scene, std::uint32_t* duration) override {
    state_.call("StopVoiceDurationTracking", scene);
    // Reads the answer seeded for QueryVoiceDuration, so one seed serves both methods.
    if (duration) *duration = static_cast<std::uint32_t>(state_.answer("QueryVoiceDuration", 0));
  }
  std::uint32_t QueryVoiceDuration(PSScene scene) override {
    return state_.fact<std::uint32_t>("QueryVoiceDuration", 0, scene);
  }

  std::int32_t GetSystemAudioPermissionStatus() override { return request("GetSystemAudioPermissionStatus"); }
  std::int32_t GetMicrophonePermissionStatus() override { return request("GetMicrophonePermissionStatus"); }
  void RequestSystemAudioPermission() override { state_.call("RequestSystemAudioPermission"); }
  void RequestMicrophonePermission() override { state_.call("RequestMicrophonePermission"); }
  int ConfigureSystemAudioCapture(bool enable) override { return request("ConfigureSystemAudioCapture", enable); }

  // Test and velt-host side.
  void setMicrophones(std::vector<PSAudioDevice> devices) {
    std::lock_guard lock(mutex_);
    // Replaces the list without telling the sinks; use plug and unplug when they should hear of
    // it.
    mics_ = std::move(devices);
  }
  void setSpeakers(std::vector<PSAudioDevice> devices) {
    std::lock_guard lock(mutex_);
    speakers_ = std::move(devices);
  }
  void setWorkingMicrophone(std::string deviceID) {
    std::lock_guard lock(mutex_);
    // The id needn't be listed. While it isn't, the first listed device works instead, and the
    // pick takes effect once its device appears.
    workingMic_ = std::move(deviceID);
  }
  void setWorkingSpeaker(std::string deviceID) {
    std::lock_guard lock(mutex_);
    workingSpeaker_ = std::move(deviceID);
  }
  void setChannelMask(const std::string& deviceID, std::uint32_t mask) {
    std::lock_guard lock(mutex_);
    channelMasks_[deviceID] = mask;
  }
  // The last value ApplyEchoCancellation was given; none before the first.
  std::optional<bool> echoCancellation() {
    std::lock_guard lock(mutex_);
    return echoCancellation_;
  }
  // How long a serial play lasts before the sinks hear of its end; none:
  // until stopped.
  void setPlaybackDuration(std::optional<std::int64_t> milliseconds) {
    std::lock_guard lock(mutex_);
    // Counts for plays started from now on; one already running keeps the duration it began with.
    playbackMilliseconds_ = milliseconds;
  }
  // The microphones and speakers of the device catalogue, and its channel counts.
  void useCatalogue(const device_catalogue::Catalogue& catalogue) {
    std::vector<PSAudioDevice> mics, speakers;
    for (const auto& d : catalogue.microphones) mics.push_back({d.id, d.name, "", 0});
    for (const auto& d : catalogue.speakers) speakers.push_back({d.id, d.name, "", 0});
    std::lock_guard lock(mutex_);
    mics_ = std::move(mics);
    speakers_ = std::move(speakers);
    // Kept as well as the lists, since PSAudioDevice has no channel count and GetInputChannels
    // must look it up here.
    catalogue_ = catalogue;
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
    // The callback runs later, so it captures its own copy of the id.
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
      auto it =
          std::find_if(list.begin(), list.end(), [&](const PSAudioDevice& d) { return d.deviceID.str() == deviceID; });
      if (it == list.end()) return false;
      // Must be worked out before the erase, while the device can still be found. With A and B
      // listed and nothing picked, unplugging A gives 1 and unplugging B gives 0; with B picked it
      // is the other way round.
      active = workingLocked(list, microphone ? workingMic_ : workingSpeaker_).deviceID.str() == deviceID ? 1 : 0;
      // The pick itself is left alone: after a picked B is removed the first remaining device
      // works, and B works again once it is plugged back in.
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
    echoCancellation_.reset();
    playbackMilliseconds_ = kDefaultPlaybackMilliseconds;
    playing_.clear();
    channelMasks_.clear();
    catalogue_.reset();
    // Timers begun before the reset carry the old number and so can't end a play started after it.
    // A play begun at generation 0 finds 1 here and does nothing, even if the same scene and sound
    // type are playing again.
    ++generation_;
  }

 private:
  // Passes the call and its arguments to the shared state with a fallback answer of 1, or the one
  // in kDefaultAnswers: PlayVoicePrint falls back to 1, IsVoicePrintDataExist to 0.
  template <class... Args>
  int request(const std::string& name, const Args&... args) {
    return state_.fact(name, kDefaultAnswers.count(name) ? kDefaultAnswers.at(name) : 1, args...);
  }
  // Returns a copy, which stays valid after the lock is released and the list changes.
  PSAudioDevice working(const std::vector<PSAudioDevice>& list, const std::string& picked) {
    std::lock_guard lock(mutex_);
    return workingLocked(list, picked);
  }
  // The caller must hold mutex_; unplug uses this form because it already does. An empty list
  // gives a blank device, so its name and id are empty.
  static PSAudioDevice workingLocked(const std::vector<PSAudioDevice>& list, const std::string& picked) {
    for (const auto& d : list)
      if (d.deviceID.str() == picked) return d;
    return list.empty() ? PSAudioDevice{} : list.front();
  }

  using Play = std::pair<PSScene, std::int32_t>;  // scene, sound type (kRecordPlay: the recording)
  // Set apart from the sound types that callers pass, so that stopping a file play doesn't stop
  // the recording's.
  static constexpr std::int32_t kRecordPlay = -1;
  static constexpr std::int64_t kDefaultPlaybackMilliseconds = 3000;

  device_catalogue::Catalogue catalogue() {
    {
      std::lock_guard lock(mutex_);
      // A catalogue given through useCatalogue wins over the current one, and is copied out under
      // the lock.
      if (catalogue_) return *catalogue_;
    }
    return device_catalogue::current();
  }
  // The play ends after the playback time, told on the service thread,
  // unless it was stopped or the service was reset first.
  void startPlay(Play play, std::function<void(IPSAudioDeviceMgrSink*)> end) {
    std::optional<std::int64_t> duration;
    std::uint64_t generation;
    {
      std::lock_guard lock(mutex_);
      playing_.insert(play);
      duration = playbackMilliseconds_;
      // Read under the same lock as the insert, so that a reset can't fall between the two and
      // leave the timer with the wrong number.
      generation = generation_;
    }
    // Without a duration no timer is set, and the play stays tracked until stopPlay or reset
    // removes it.
    if (!duration) return;
    // Milliseconds become nanoseconds: the default 3000 gives 3,000,000,000, or three seconds. The
    // block runs on the main queue, so the end comes only while that queue is being served, and
    // the manager must still exist then.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, *duration * 1000000), dispatch_get_main_queue(),
                   [this, play, generation, end = std::move(end)] {
                     {
                       std::lock_guard lock(mutex_);
                       // erase returns 0 when the play was stopped meanwhile, so checking and
                       // removing are one step under the lock.
                       if (generation_ != generation || !playing_.erase(play)) return;
                     }
                     sinks_.fireLater(end);
                   });
  }
  void stopPlay(Play play) {
    std::lock_guard lock(mutex_);
    playing_.erase(play);
  }

  // Facts of a fresh machine: no sound driver, no voice print, permissions not yet asked.
  inline static const std::map<std::string, std::int64_t> kDefaultAnswers = {
      {"IsVoicePrintDataExist", 0},
      {"GetSystemAudioPermissionStatus", 0},
      {"GetMicrophonePermissionStatus", 0},
  };

  // Guards the fields below. It is not recursive, so code that holds it must not call working(),
  // catalogue() or the getters.
  std::mutex mutex_;
  std::vector<PSAudioDevice> mics_;
  std::vector<PSAudioDevice> speakers_;
  // Empty while nothing is picked, which makes the first listed device the working one.
  std::string workingMic_;
  std::string workingSpeaker_;
  std::pair<std::string, std::string> vvHostMic_;
  std::optional<bool> echoCancellation_;
  std::optional<std::int64_t> playbackMilliseconds_ = kDefaultPlaybackMilliseconds;
  std::set<Play> playing_;
  std::map<std::string, std::uint32_t> channelMasks_;
  // Set by useCatalogue; while empty, device_catalogue::current() is asked instead.
  std::optional<device_catalogue::Catalogue> catalogue_;
  std::uint64_t generation_ = 0;
};

}  // namespace ps
