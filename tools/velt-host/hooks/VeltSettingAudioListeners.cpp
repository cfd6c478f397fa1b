/*
 * Records audio and camera device events as lines of text until someone asks for them.
 * VeltSettingAudioListen() registers one listener for the audio status protocol and one for camera
 * events, the latter hearing both protocol calls and notifications. Events may arrive on other
 * threads, so each listener guards its own list with a mutex. The two Heard functions hand over a
 * list and empty it, so an event is reported once, to whoever asks first.
 */
#include "VeltSettingAudioListeners.h"

#include <memory>
#include <mutex>
#include <utility>

#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Heron/DeviceNotifications.h"
#include "SettingsServiceClient/VLPSAudioDevice.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "Starling/VLRouterCenter.h"

namespace {

// Lines heard from whatever thread they come on.
class Heard {
 public:
  void add(std::string line) {
    std::lock_guard lock(mutex_);
    heard_.push_back(std::move(line));
  }
  // Copying out and clearing happen under one lock, so a line added at the same moment lands in
  // this answer or the next, and is neither lost nor repeated.
  std::vector<std::string> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(heard_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> heard_;
};

// Registered with scene 1's context, as the Audio page is.
class AudioPageListener : public VLPSAudioStatusProtocol, public Heard {
 public:
  void psMicDeviceChanged() override { add("psMicDeviceChanged"); }
  void psSpeakerDeviceChanged() override { add("psSpeakerDeviceChanged"); }
  void psMicDeviceRemovedForCurrentDevice(bool active) override {
    add(std::string("psMicDeviceRemovedForCurrentDevice ") + (active ? "YES" : "NO"));
  }
  void psMicDeviceAdded(const std::shared_ptr<VLPSAudioDevice>& device) override {
    add("psMicDeviceAdded " + device->deviceID().value_or(""));
  }
  void psOriginalSoundChanged() override { add("psOriginalSoundChanged"); }
};

// The relay's notifications and VLVideoEventProtocol posts.
class CameraListener : public NSObject, public VLVideoEventProtocol, public Heard {
 public:
  void onCameraStatusChanged(long status) override { add("onCameraStatusChanged " + std::to_string(status)); }
  void onCameraSelectedChanged() override { add("onCameraSelectedChanged"); }
};

// Never destroyed: the service's thread may still post to them at exit.
std::shared_ptr<AudioPageListener>& audioPageListener() {
  static auto* listener = new std::shared_ptr<AudioPageListener>(std::make_shared<AudioPageListener>());
  return *listener;
}

std::shared_ptr<CameraListener>& cameraListener() {
  // Held through a pointer that is not deleted, like the page listener, so no destructor runs at
  // exit while a late notification could still call cameraListener().
  static auto* listener = new std::shared_ptr<CameraListener>(std::make_shared<CameraListener>());
  return *listener;
}

}  // namespace

void VeltSettingAudioListen() {
  auto& router = VLRouterCenter::shared();
  // The scene context serves as a plain address that narrows the registration to that scene. It is
  // passed as a raw pointer, so the registration takes no share in keeping the context alive.
  router.registerTartget<VLPSAudioStatusProtocol>(
      audioPageListener(), static_cast<const void*>(VLPSMgr::sceneContextForScene(VLPSSceneDefault).get()));
  auto& camera = cameraListener();
  auto& center = NSNotificationCenter::defaultCenter();
  router.registerTartget<VLVideoEventProtocol>(camera);
  // This function runs before nearly every audio operation, so the old observer goes first.
  // Without that, each call would add the two observers again and a single notification could be
  // recorded several times.
  center.removeObserver(camera.get());
  for (const char* name : {kNoti_Device_cam, kNoti_Selected_Camera_Changed})
    center.addObserver(camera.get(), name, nullptr, [](const NSNotification& note) {
      // The payload is added only when there is one: a note with userInfo {"a":1} ends in a space
      // and {"a":1}, and one without ends at its name.
      cameraListener()->add("notification " + note.name +
                            (note.userInfo.is_null() ? std::string() : " " + note.userInfo.dump()));
    });
}

std::vector<std::string> VeltSettingAudioPageHeard() { return audioPageListener()->take(); }

std::vector<std::string> VeltSettingCameraHeard() { return cameraListener()->take(); }
