#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Plover/Custom3DAvatarPreviewState.h"
#include "Plover/CustomAvatarElementCatalogue.h"
#include "ps/IPSPersonalWallpaperConfig.h"
#include "ps/IPSVideoStudioEffectConfig.h"
#include "ps/PSTypes.h"

namespace ps {
class IPSApp;
class IPSAppSink;
class IPSAudioConfigSink;
class IPSAudioDeviceMgrSink;
class IPSContextSink;
class IPSMediaClientDeviceProxy;
class IPSMediaDataUtil;
struct PSAudioDevice;
struct PSVideoDevice;
}  // namespace ps

// Test and simulated-host controls of the settings-service stand-in. Module
// code never calls these. Interfaces are named by their class name
// ("IPSVideoConfig").
namespace ps_controls {
inline constexpr const char* kModuleID = "com.Nimbrel.module.ps.app";
inline constexpr const char* kAppInterfaceID = "veltus.class.IPSApp";

// Puts the simulated root interface into the registry, or takes it out (the
// service itself stays alive: the module may hold its interfaces).
void installSimulatedService();
void uninstallSimulatedService();
ps::IPSApp* simulatedApp();
// Uninstalls and puts the whole service back to its first state (see
// SimulatedService::reset). Tests call it in tear-down, after the module let
// go of its sinks.
void resetForTesting();

// An unavailable interface is answered as null by the interface that hands it out.
void setInterfaceAvailable(const std::string& className, bool available);
// Seeds the state: {"unavailable": ["IPSVideoConfig", ...], "reuseSntImage": 1, "userFlags": 64,
// "answers": {"IsSupportWallView": 1}, "microphones": [{"id": "usb",
// "name": "USB Headset", "alias": ""}], "speakers": [...]}. Unknown keys or
// class names are refused, leaving the state unchanged.
bool loadState(const nlohmann::json& state, std::string* error = nullptr);
bool loadStateFromFile(const std::filesystem::path& path, std::string* error = nullptr);
void setReuseSntImageAnswer(std::int32_t answer);
// The answer of a query without state of its own, by the query's name
// ("IsSupportWallView", "StartMicForIdle", "IsVideoVirtualBkgndEnabled").
void setAnswer(const std::string& query, std::int64_t value);
// The next calls of the query answer these, in order, then its seeded answer.
void queueAnswers(const std::string& query, const std::vector<std::int64_t>& values);
// The seeded or written answer of a query, fallback when it has none.
std::int64_t answer(const std::string& query, std::int64_t fallback);

// Cameras, the first one used by every scene; plugging and unplugging tell
// the video device manager's sinks on the service thread.
void setCameras(const std::vector<ps::PSVideoDevice>& cameras);
void plugCamera(const ps::PSVideoDevice& camera);
bool unplugCamera(const std::string& deviceID);
// A listed camera's capture size, and its quality report: the bytes as given
// (no NUL added; none: a null text) with the size the camera claims.
void setCaptureSize(const std::string& deviceID, std::uint32_t width, std::uint32_t height);
// A listed camera's rotation as its controller reports it, any integer; and
// what it reports (nullopt for a camera not listed).
void setCameraRotation(const std::string& deviceID, std::int32_t rotation);
std::optional<std::int32_t> cameraRotation(const std::string& deviceID);
void setQualityReport(const std::string& deviceID, std::optional<std::vector<char>> bytes, std::uint32_t size);
void setOriginalRatio(ps::PSScene scene, bool on);
// A video setting of a scene as the service has it, by its setter's name
// ("EnableFaceBeauty", "SetPoseCorrectionValue"), without a call recorded.
void setVideoValue(const std::string& setter, ps::PSScene scene, std::int32_t value);
// A video setting of a scene enforced, by its setter's name ("EnableHDVideo"):
// its query then sets the mandatory flag.
void setVideoMandatory(const std::string& setter, ps::PSScene scene, bool mandatory);
// The web agent's answers: "shareURLPrefix" (the share address is the prefix
// and the recording id), "libraryUrl", "domain", "vak".
// The picture a camera shows (a PNG or JPEG); a started render shows its
// camera's stretched over its view, and picks colours from it. NO when the
// file is no image.
bool setCameraFrame(const std::string& cameraID, const std::string& imagePath);
// The service lets go of a canvas.
void dropCanvas(void* handle);
// A view's custom-avatar preview in the render manager; none before its first call.
std::optional<velt_data::Custom3DAvatarPreviewState> avatarPreview(const void* view);
// Whether the video source of a view's render runs (the render must exist).
void setRenderSourceActive(void* view, bool active);
// The user's photorealistic avatars; their data and downloads answer
// setAnswer("IsPhotorealisticAvatarDataReady", ...) and so on.
void setPhotorealisticAvatars(std::vector<ps::PSPhotorealisticAvatarItem> avatars);
// The filters applied in every scene.
void setAppliedVideoFilters(std::vector<ps::PSVideoFilterSingleConfig> filters);
std::vector<ps::PSVideoFilterSingleConfig> appliedVideoFilters();
// The filters the service offers, and those whose data is present.
void setVideoFilters(std::vector<ps::PSVideoFilterItem> filters);
void setVideoFilterDataReady(std::int32_t type, std::int32_t index);
// A filter's download ends (1 makes its data present) and the filter sinks
// hear OnFilterDataDownloaded on the service thread.
void finishVideoFilterDownload(std::int32_t type, std::int32_t index, std::int32_t status);
// Scene 1's studio map.
ps::PSStudioEffectConfig studioEffectConfig();
void setStudioEffectConfig(ps::PSStudioEffectConfig config);
// The 3D avatars, and one whose data is present.
void setAvatars(std::vector<ps::PSCustom3dAvatarItem> custom, std::vector<ps::PSAnimal3dAvatarItem> animals);
// The animal avatars alone; the cartoon ones stay.
void setAnimalAvatars(std::vector<ps::PSAnimal3dAvatarItem> animals);
void setAvatarDataReady(ps::AvatarId avatarID);
// The user's cartoon avatars as the service holds them now (created copies
// included); "CreateCustom3dAvatar" and "RenderCustom3dAvatarThumbnail"
// answered 0 make those fail.
std::vector<ps::PSCustom3dAvatarItem> customAvatars();
// What a new cartoon avatar starts from (empty at first). Update and the
// created index answer setAnswer("UpdateCustom3dAvatar", ...) and
// "CreatedCustom3dAvatarIndex".
void setDefaultAvatarComponent(velt_data::Custom3DAvatarComponent component);
// The avatar used last.
void setLastUsedAvatar(ps::AvatarId id);
// The avatar chosen for every scene, read back or seeded.
ps::AvatarId currentAvatar();
void setCurrentAvatar(ps::AvatarId id);
// Whether the avatar is kept for all future meetings.
bool avatarSettingPersist();
void setAvatarSettingPersist(bool persist);
// An avatar's download ends (1 makes its data present); the 3D-avatar sinks
// hear On3dAvatarDownloaded with isCustom (1 cartoon, 0 animal) on the
// service thread.
void finishAvatarDownload(ps::AvatarId id, std::int32_t isCustom, std::int32_t status);
// The default parts' download ends (1 makes them present, as
// setAnswer("IsDefaultComponentReady", 1)); the sinks hear
// OnCustom3dAvatarDefaultComponentDownloaded.
void finishDefaultComponentDownload(std::int32_t status);
// The cartoon store's parts, every element's data present; one made missing
// stays so until its download finishes with 1. Finishing tells the 3D-avatar
// sinks OnCustom3dAvatarElementDownloaded on the service thread.
void setAvatarElementCatalogue(CustomAvatarElementCatalogue catalogue);
void setAvatarElementMissing(ps::PS3dAvatarElement element);
void finishAvatarElementDownload(ps::PS3dAvatarElement element, std::int32_t status);
// Virtual backgrounds (with the paths whose original is present) and
// wallpapers (with the ids whose file is present).
void setVirtualBackgrounds(std::vector<ps::PSVirtualBackgroundItem> items, std::set<std::string> readyPaths);
// The download of a background's original ends with the result (1 done): the
// state changes and the configuration's sinks hear it on the service thread.
void finishVirtualBackgroundDownload(const std::string& path, std::int32_t result);
void setWallpapers(std::vector<ps::PSWallpaperItem> items, std::set<std::string> readyIDs);
// The user's own wallpapers, each with the file its download copies into its
// path, and the chosen setting. The download's status, and refusals, are
// seeded answers (see SimPersonalWallpaperConfig).
struct PersonalWallpaper {
  ps::PSPersonalWallpaperItem item;
  std::filesystem::path source;
};
void setPersonalWallpapers(std::vector<PersonalWallpaper> wallpapers, ps::PSPersonalWallpaperSetting setting = {});
// The record at the index cannot be read (-1: every record can).
void setUnreadablePersonalWallpaper(long index);
ps::PSPersonalWallpaperSetting personalWallpaperSetting();
void setWebAgentText(const std::string& name, const std::string& value);

// Audio devices. Plugging and unplugging tell the device manager's sinks on
// the service thread; unplug answers NO when no such device is listed.
void setAudioDevices(std::vector<ps::PSAudioDevice> microphones, std::vector<ps::PSAudioDevice> speakers);
void plugAudioDevice(const ps::PSAudioDevice& device, bool microphone);
bool unplugAudioDevice(const std::string& deviceID, bool microphone);

// The device catalogue's cameras, microphones and speakers (and channel
// counts) become the service's lists.
void useDeviceCatalogue();
// The devices the service works with; empty: the list's first.
void setWorkingMicrophone(const std::string& deviceID);
void setWorkingSpeaker(const std::string& deviceID);
// The service itself changes a scene's default microphone or speaker
// (empty: follow the system); a change reaches the configuration's sinks.
void changeDefaultAudioDevice(bool microphone, const std::string& deviceID, std::int32_t scene = 1);
// The same for a scene's camera.
void changeDefaultCamera(const std::string& deviceID, std::int32_t scene = 1);
// A microphone's stored input-channel exclusion mask.
void setInputChannelMask(const std::string& deviceID, std::uint32_t mask);
// The last value the module applied for echo cancellation; none before.
std::optional<bool> echoCancellation();
// How long serial plays last before the sinks hear of their end (none:
// until stopped); 3 s at start.
void setPlaybackDuration(std::optional<std::int64_t> milliseconds);
// The context's allowed-unmute hosts as {id, name}, and its signed-in user
// as {user name, account id, user id} (none: nobody signed in).
void setAllowedUnmuteHosts(const std::vector<std::pair<std::string, std::string>>& hosts);
void setUserProfile(std::optional<std::vector<std::string>> profile);
// The headset host's microphone, as the device manager reports it.
void setVvHostMicInfo(const std::string& hostID, const std::string& name);

// Calls every sink of the interface on the service thread, and waits.
// Sink is any callback interface of the service (ps::IPSAppSink, ...):
// fireSinks<ps::IPSVideoConfigSink>([](auto& sink) { ... }).
template <class Sink>
void fireSinks(const std::function<void(Sink&)>& callback);
// The context's auto-hide answers; no checked value removes its
// meeting-interface options; no locked value leaves the lock unreported.
void setAutoHideInterfaces(int webEnable, std::optional<int> checked, std::optional<bool> locked);
// The context's first-use user flags, all clear at first (a new user has
// 64, the green-screen question, set); what the module set or cleared reads back.
std::uint64_t userFlags();
void setUserFlags(std::uint64_t flags);

// Calls the module made on the service, in order: "AddSink IPSApp",
// "RemoveSink IPSVideoConfig", "SetMediaDataUtil", "SetDeviceProxy",
// "SetNeedSmartRecognitionPopup 1 0", "RequestReuseSntImage", ...
std::vector<std::string> events();
void clearEvents();
std::size_t sinkCount(const std::string& className);
ps::IPSMediaDataUtil* mediaDataUtil();
ps::IPSMediaClientDeviceProxy* mediaClientDeviceProxy();

// The service thread, on which sink callbacks are made.
void postToServiceThread(std::function<void()> task);
// Posts and waits for it to have run.
void runOnServiceThread(std::function<void()> task);
void drainServiceThread();
bool isServiceThread();
}  // namespace ps_controls
