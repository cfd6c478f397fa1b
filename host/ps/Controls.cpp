/*
 * Lets tests and a simulated host seed, change and observe the shared SimulatedService through
 * free functions. The setters and getters hand their arguments to one of the service's managers or
 * configurations, or to its general state, which holds seeded answers, interface availability and
 * recorded events. The functions that finish a download first change that state on the calling
 * thread, then use fireSinks to call the registered sinks on the service thread and wait for them.
 * loadState does the bulk seeding from JSON in two passes, parsing first and applying afterwards.
 * The module can find the service through the interface registry once installSimulatedService has
 * run; seeding does not depend on that.
 */
#include "ps/Controls.h"

#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <set>

#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Foundation/NSJSONSerialization.h"
#include "Heron/Controls.h"
#include "ps/IPSApp.h"
#include "ps/SimApp.h"
#include "ps/SimAudioConfig.h"
#include "ps/SimAudioDeviceMgr.h"
#include "ps/SimCanvasMgr.h"
#include "ps/SimContext.h"
#include "ps/SimMediaAgent.h"
#include "ps/SimMediaClient.h"
#include "ps/SimPersonalWallpaperConfig.h"
#include "ps/SimRenderMgr.h"
#include "ps/SimShareAnnoMgr.h"
#include "ps/SimShareCaptureMgr.h"
#include "ps/SimVideo3dAvatarConfig.h"
#include "ps/SimVideoBkgndConfig.h"
#include "ps/SimVideoConfig.h"
#include "ps/SimVideoDeviceMgr.h"
#include "ps/SimVideoFilterConfig.h"
#include "ps/SimVideoPhotorealisticAvatarConfig.h"
#include "ps/SimVideoStudioEffectConfig.h"
#include "ps/SimVideoWallpaperConfig.h"
#include "ps/SimWebAgentAPI.h"
#include "ps/SimulatedService.h"

namespace ps_controls {

namespace {
// Fetched anew by each function and never cached here, so the controls act on the one shared
// instance and this file keeps no state of its own.
ps::SimulatedService& service() { return ps::SimulatedService::shared(); }
}  // namespace

void installSimulatedService() {
  // The registry entry is untyped. What is stored is the address of the IPSApp base, so whoever
  // reads it has to cast the void* back to exactly ps::IPSApp*; casting to a derived class could
  // give a wrong address.
  heron_controls::registerInterface(kModuleID, kAppInterfaceID, static_cast<void*>(simulatedApp()));
}

void uninstallSimulatedService() { heron_controls::unregisterInterface(kModuleID, kAppInterfaceID); }

void resetForTesting() {
  // Unregisters before the reset, so that a registry lookup made from here on no longer finds the
  // root interface while the state behind it is being put back.
  uninstallSimulatedService();
  service().reset();
}

// Looked up in the state by class name, the same naming that setInterfaceAvailable and the
// "unavailable" list of loadState use.
ps::IPSApp* simulatedApp() { return service().state().get<ps::IPSApp>("IPSApp"); }

void setInterfaceAvailable(const std::string& className, bool available) {
  service().state().setAvailable(className, available);
}

// Works in two passes: the loop parses and checks into locals, and the service is written to after
// the whole document has passed. A return through fail therefore leaves the service as it was.
// Keep new keys to this pattern: a setter called inside the loop would leave a half-applied state
// when a later key is refused. An empty object succeeds and changes nothing.
bool loadState(const nlohmann::json& state, std::string* error) {
  // Returns false so that a check can report and leave in one statement. The error text is written
  // on failure alone; a successful load leaves the caller's string untouched.
  auto fail = [error](std::string reason) {
    if (error) *error = std::move(reason);
    return false;
  };
  if (!state.is_object()) return fail("state is not an object");
  std::set<std::string> unavailable;
  std::optional<std::int32_t> reuseSntImage;
  std::optional<std::uint64_t> userFlags;
  std::map<std::string, std::int64_t> answers;
  // The optionals tell an absent key from an empty list: without "microphones" the service keeps
  // its present list, while "microphones": [] replaces it with an empty one.
  std::optional<std::vector<ps::PSAudioDevice>> microphones, speakers;
  // Parses one device list and assigns out at the very end, so a bad entry leaves it unset. Fields
  // may be missing and then keep the default of PSAudioDevice, but an unknown field or a value
  // that is not text refuses the whole list. For example {"id": "usb"} is accepted, and {"id": 7}
  // is not.
  auto devices = [](const nlohmann::json& list, std::optional<std::vector<ps::PSAudioDevice>>& out) {
    if (!list.is_array()) return false;
    std::vector<ps::PSAudioDevice> parsed;
    for (const auto& d : list) {
      if (!d.is_object()) return false;
      ps::PSAudioDevice device;
      for (const auto& [field, text] : d.items()) {
        if (!text.is_string()) return false;
        if (field == "id")
          device.deviceID = text.get<std::string>();
        else if (field == "name")
          device.name = text.get<std::string>();
        else if (field == "alias")
          device.alias = text.get<std::string>();
        else
          return false;
      }
      parsed.push_back(std::move(device));
    }
    out = std::move(parsed);
    return true;
  };
  // With the default json type, object keys are visited in sorted order and the first failure ends
  // the loop. {"foo": 1, "answers": 5} therefore reports "answers" and never gets to the unknown
  // key "foo".
  for (const auto& [key, value] : state.items()) {
    if (key == "unavailable") {
      if (!value.is_array()) return fail("\"unavailable\" is not a list");
      for (const auto& name : value) {
        // The type test has to come first, because get<std::string>() throws on a value that is
        // not a string. Asking knows() turns a misspelt class name into an error instead of a
        // setting without effect.
        if (!name.is_string() || !service().state().knows(name.get<std::string>()))
          return fail("unknown interface in \"unavailable\"");
        unavailable.insert(name.get<std::string>());
      }
    } else if (key == "reuseSntImage") {
      if (!value.is_number_integer()) return fail("\"reuseSntImage\" is not an integer");
      reuseSntImage = value.get<std::int32_t>();
    } else if (key == "userFlags") {
      // The sign is tested on a signed 64-bit reading, so the accepted range is 0 to 2^63 - 1: an
      // unsigned 2^63 reads as negative and is refused like -1. The integer test runs first
      // because get would throw on text.
      if (!value.is_number_integer() || value.get<std::int64_t>() < 0)
        return fail("\"userFlags\" is not a non-negative integer");
      userFlags = value.get<std::uint64_t>();
    } else if (key == "answers") {
      if (!value.is_object()) return fail("\"answers\" is not an object");
      for (const auto& [query, answer] : value.items()) {
        // Only JSON integers pass: true and 1.0 are both refused, so a yes answer has to be
        // written as 1.
        if (!answer.is_number_integer()) return fail("answer of \"" + query + "\" is not an integer");
        answers[query] = answer.get<std::int64_t>();
      }
    } else if (key == "microphones" || key == "speakers") {
      // Both branches of the conditional name a variable of the same type, so it yields a
      // reference and the lambda fills the chosen optional itself, not a temporary copy.
      if (!devices(value, key == "microphones" ? microphones : speakers))
        return fail("\"" + key + "\" is not a list of {id, name, alias} texts");
    } else {
      // Refusing unknown keys makes a typing error in a state file visible. A new key needs its
      // own branch above and its own step in the apply pass below.
      return fail("unknown key \"" + key + "\"");
    }
  }
  // The apply pass starts here, and nothing in it reports failure. The list can only switch
  // interfaces off: one made unavailable earlier and not named now is not switched on again, which
  // takes setInterfaceAvailable(name, true) or a reset.
  for (const auto& name : unavailable) setInterfaceAvailable(name, false);
  if (reuseSntImage) setReuseSntImageAnswer(*reuseSntImage);
  if (userFlags) setUserFlags(*userFlags);
  for (const auto& [query, answer] : answers) setAnswer(query, answer);
  if (microphones) service().audioDeviceMgr().setMicrophones(*microphones);
  if (speakers) service().audioDeviceMgr().setSpeakers(*speakers);
  return true;
}

bool loadStateFromFile(const std::filesystem::path& path, std::string* error) {
  // Binary mode hands the bytes to the JSON parser without newline translation.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error) *error = "cannot read " + path.string();
    return false;
  }
  // Stream-buffer iterators keep whitespace, which formatted reads would skip. The extra
  // parentheses around the first argument stop the line from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto value = NSJSONSerialization::JSONObjectWithData(text, error);
  // The parser and loadState share the error pointer, and the && keeps loadState from running on a
  // failed parse, so the parser's message is not overwritten.
  return value && loadState(*value, error);
}

void setReuseSntImageAnswer(std::int32_t answer) { service().state().setReuseSntImageAnswer(answer); }

void setAutoHideInterfaces(int webEnable, std::optional<int> checked, std::optional<bool> locked) {
  service().context().setAutoHide(webEnable, checked, locked);
}

std::uint64_t userFlags() { return service().context().userFlags(); }
void setUserFlags(std::uint64_t flags) { service().context().setUserFlags(flags); }

void setAnswer(const std::string& query, std::int64_t value) { service().state().setAnswer(query, value); }
void queueAnswers(const std::string& query, const std::vector<std::int64_t>& values) {
  service().state().queueAnswers(query, values);
}
std::int64_t answer(const std::string& query, std::int64_t fallback) {
  return service().state().answer(query, fallback);
}

// Takes the lists by value so that they can be moved on. Each list is handed over in a call of its
// own, microphones first; the pair is not set as one step.
void setAudioDevices(std::vector<ps::PSAudioDevice> microphones, std::vector<ps::PSAudioDevice> speakers) {
  service().audioDeviceMgr().setMicrophones(std::move(microphones));
  service().audioDeviceMgr().setSpeakers(std::move(speakers));
}

void plugAudioDevice(const ps::PSAudioDevice& device, bool microphone) {
  service().audioDeviceMgr().plug(device, microphone);
}

bool unplugAudioDevice(const std::string& deviceID, bool microphone) {
  return service().audioDeviceMgr().unplug(deviceID, microphone);
}

// Reads the catalogue once and uses that copy for the audio devices and the cameras, so both come
// from the same reading. Cameras keep the catalogue's order, which matters because the first one
// is used by the scenes.
void useDeviceCatalogue() {
  auto catalogue = device_catalogue::current();
  service().audioDeviceMgr().useCatalogue(catalogue);
  std::vector<ps::PSVideoDevice> cameras;
  for (const auto& c : catalogue.cameras) cameras.push_back({c.id, c.name, ""});
  setCameras(cameras);
}
void setWorkingMicrophone(const std::string& deviceID) { service().audioDeviceMgr().setWorkingMicrophone(deviceID); }
void setWorkingSpeaker(const std::string& deviceID) { service().audioDeviceMgr().setWorkingSpeaker(deviceID); }
void changeDefaultAudioDevice(bool microphone, const std::string& deviceID, std::int32_t scene) {
  // The scene is the last parameter of the control but comes before the device ID in the service
  // call. The ID is converted to the service's own string type here, as in changeDefaultCamera.
  service().audioConfig().changeDefaultDevice(microphone, scene, Bsk::CStringT<char>(deviceID));
}
void changeDefaultCamera(const std::string& deviceID, std::int32_t scene) {
  service().videoConfig().changeDefaultCamera(scene, Bsk::CStringT<char>(deviceID));
}
void setInputChannelMask(const std::string& deviceID, std::uint32_t mask) {
  service().audioDeviceMgr().setChannelMask(deviceID, mask);
}
std::optional<bool> echoCancellation() { return service().audioDeviceMgr().echoCancellation(); }
void setPlaybackDuration(std::optional<std::int64_t> milliseconds) {
  service().audioDeviceMgr().setPlaybackDuration(milliseconds);
}

void setAllowedUnmuteHosts(const std::vector<std::pair<std::string, std::string>>& hosts) {
  std::vector<ps::PSAllowedUnmuteHostInfo> infos;
  // Order and duplicates are kept as given; an empty vector hands over an empty list.
  for (const auto& [id, name] : hosts) infos.push_back({id, name});
  service().context().setAllowedUnmuteHosts(std::move(infos));
}

void setUserProfile(std::optional<std::vector<std::string>> profile) {
  service().context().setUserProfile(std::move(profile));
}

void setVvHostMicInfo(const std::string& hostID, const std::string& name) {
  service().audioDeviceMgr().setVvHostMicInfo(hostID, name);
}

void setCameras(const std::vector<ps::PSVideoDevice>& cameras) { service().videoDeviceMgr().setCameras(cameras); }
void plugCamera(const ps::PSVideoDevice& camera) { service().videoDeviceMgr().plug(camera); }
bool unplugCamera(const std::string& deviceID) { return service().videoDeviceMgr().unplug(deviceID); }
void setCaptureSize(const std::string& deviceID, std::uint32_t width, std::uint32_t height) {
  // The controller lookup gives null for a camera that is not listed, and the call is then
  // silently without effect. List the camera first, through setCameras or plugCamera.
  // setCameraRotation and setQualityReport behave the same way.
  if (auto* controller = service().videoDeviceMgr().controller(deviceID)) controller->setCaptureSize(width, height);
}
void setCameraRotation(const std::string& deviceID, std::int32_t rotation) {
  if (auto* controller = service().videoDeviceMgr().controller(deviceID)) controller->setRotation(rotation);
}
std::optional<std::int32_t> cameraRotation(const std::string& deviceID) {
  auto* controller = service().videoDeviceMgr().controller(deviceID);
  // Unlike the setters, the getter lets the caller see that the camera is not listed: nullopt is
  // different from a reported rotation of 0.
  if (!controller) return std::nullopt;
  return controller->rotation();
}
void setQualityReport(const std::string& deviceID, std::optional<std::vector<char>> bytes, std::uint32_t size) {
  if (auto* controller = service().videoDeviceMgr().controller(deviceID))
    controller->setQualityReport(std::move(bytes), size);
}
void setOriginalRatio(ps::PSScene scene, bool on) { service().videoConfig().setOriginalRatio(scene, on); }
void setVideoValue(const std::string& setter, ps::PSScene scene, std::int32_t value) {
  service().videoConfig().setValue(setter, scene, value);
}
void setVideoMandatory(const std::string& setter, ps::PSScene scene, bool mandatory) {
  service().videoConfig().setMandatory(setter, scene, mandatory);
}
void setRenderSourceActive(void* view, bool active) {
  // A view without a render is ignored, so a call made before the render exists is lost and is not
  // applied later.
  if (auto* render = service().renderMgr().renderOf(view)) render->setVideoSourceActive(active);
}
void setPhotorealisticAvatars(std::vector<ps::PSPhotorealisticAvatarItem> avatars) {
  service().videoPhotorealisticAvatarConfig().store().setAvatars(std::move(avatars));
}
void setAppliedVideoFilters(std::vector<ps::PSVideoFilterSingleConfig> filters) {
  service().videoFilterConfig().setAppliedFilters(std::move(filters));
}
std::vector<ps::PSVideoFilterSingleConfig> appliedVideoFilters() {
  // Reads back through the same query that the interface offers, with fixed arguments, so it shows
  // the answer a caller of that query would get.
  return service().videoFilterConfig().GetAppliedVideoFilters(1, 0);
}
void setVideoFilters(std::vector<ps::PSVideoFilterItem> filters) {
  service().videoFilterConfig().setFilters(std::move(filters));
}
void setVideoFilterDataReady(std::int32_t type, std::int32_t index) {
  service().videoFilterConfig().setDataReady(type, index);
}
// The state changes before the sinks are called, so a sink that asks about the filter from inside
// its callback already finds the outcome of the download. Swapping the two steps would show it the
// old state.
void finishVideoFilterDownload(std::int32_t type, std::int32_t index, std::int32_t status) {
  service().videoFilterConfig().finishDownload(type, index, status);
  // The sink type has to be spelled out, because a lambda cannot be deduced as a std::function
  // parameter. Capturing by reference is sound since fireSinks returns after the callbacks have
  // run.
  fireSinks<ps::IPSVideoFilterConfigSink>([&](ps::IPSVideoFilterConfigSink& sink) {
    sink.OnFilterDataDownloaded({type, index}, status);
  });
}
ps::PSStudioEffectConfig studioEffectConfig() { return service().videoStudioEffectConfig().GetStudioEffectConfig(1); }
void setStudioEffectConfig(ps::PSStudioEffectConfig config) {
  service().videoStudioEffectConfig().SetStudioEffectConfig(1, config);
}
bool setCameraFrame(const std::string& cameraID, const std::string& imagePath) {
  return service().renderMgr().cameraFrames().set(cameraID, imagePath);
}
void setAvatars(std::vector<ps::PSCustom3dAvatarItem> custom, std::vector<ps::PSAnimal3dAvatarItem> animals) {
  service().video3dAvatarConfig().setAvatars(std::move(custom), std::move(animals));
}
void setAnimalAvatars(std::vector<ps::PSAnimal3dAvatarItem> animals) {
  service().video3dAvatarConfig().setAnimals(std::move(animals));
}
void setLastUsedAvatar(ps::AvatarId id) { service().video3dAvatarConfig().setLastUsed({id}); }
void setAvatarDataReady(ps::AvatarId avatarID) { service().video3dAvatarConfig().setDataReady(avatarID); }
std::vector<ps::PSCustom3dAvatarItem> customAvatars() { return service().video3dAvatarConfig().customAvatars(); }
void setDefaultAvatarComponent(velt_data::Custom3DAvatarComponent component) {
  service().video3dAvatarConfig().setDefaultComponent(std::move(component));
}
ps::AvatarId currentAvatar() { return service().video3dAvatarConfig().selected(1).avatarId; }
void setCurrentAvatar(ps::AvatarId id) { service().video3dAvatarConfig().setSelected(1, {id}); }
bool avatarSettingPersist() { return service().video3dAvatarConfig().Is3dAvatarSettingPersist(1, false) != 0; }
void setAvatarSettingPersist(bool persist) { service().video3dAvatarConfig().Set3dAvatarSettingPersist(1, persist); }
// The state is updated by id and status alone; isCustom goes nowhere but to the sinks, so the
// caller has to pass the value that matches the avatar's kind.
void finishAvatarDownload(ps::AvatarId id, std::int32_t isCustom, std::int32_t status) {
  service().video3dAvatarConfig().finishDownload(id, status);
  fireSinks<ps::IPSVideo3dAvatarConfigSink>(
      [&](ps::IPSVideo3dAvatarConfigSink& sink) { sink.On3dAvatarDownloaded(id, isCustom, status); });
}
void finishDefaultComponentDownload(std::int32_t status) {
  // Readiness is an ordinary seeded answer here. Status 1 sets it to 1 before the sinks hear of
  // it; another status, such as 0, is reported to the sinks but leaves the answer alone, so an
  // earlier 1 stays.
  if (status == 1) setAnswer("IsDefaultComponentReady", 1);
  fireSinks<ps::IPSVideo3dAvatarConfigSink>(
      [&](ps::IPSVideo3dAvatarConfigSink& sink) { sink.OnCustom3dAvatarDefaultComponentDownloaded(status); });
}
void setAvatarElementCatalogue(CustomAvatarElementCatalogue catalogue) {
  service().video3dAvatarConfig().setElementCatalogue(std::move(catalogue));
}
void setAvatarElementMissing(ps::PS3dAvatarElement element) {
  service().video3dAvatarConfig().setElementMissing(element);
}
// Same order as for whole avatars: the store learns the outcome first, then the sinks are told and
// may query it.
void finishAvatarElementDownload(ps::PS3dAvatarElement element, std::int32_t status) {
  service().video3dAvatarConfig().finishElementDownload(element, status);
  fireSinks<ps::IPSVideo3dAvatarConfigSink>(
      [&](ps::IPSVideo3dAvatarConfigSink& sink) { sink.OnCustom3dAvatarElementDownloaded(element, status); });
}
void setVirtualBackgrounds(std::vector<ps::PSVirtualBackgroundItem> items, std::set<std::string> readyPaths) {
  service().videoBkgndConfig().setItems(std::move(items), std::move(readyPaths));
}
void setWallpapers(std::vector<ps::PSWallpaperItem> items, std::set<std::string> readyIDs) {
  service().videoWallpaperConfig().setItems(std::move(items), std::move(readyIDs));
}
void setPersonalWallpapers(std::vector<PersonalWallpaper> wallpapers, ps::PSPersonalWallpaperSetting setting) {
  std::vector<ps::SimPersonalWallpaperConfig::Entry> entries;
  // The loop variable is a non-const reference into the by-value parameter, so the moves really
  // move; with const auto& they would quietly become copies. Entries keep the order of the input.
  for (auto& w : wallpapers) entries.push_back({std::move(w.item), std::move(w.source)});
  service().personalWallpaperConfig().setEntries(std::move(entries), std::move(setting));
}
void setUnreadablePersonalWallpaper(long index) { service().personalWallpaperConfig().setUnreadableIndex(index); }
ps::PSPersonalWallpaperSetting personalWallpaperSetting() {
  return service().personalWallpaperConfig().GetPersonalWallpaperSetting();
}
void dropCanvas(void* handle) { service().canvasMgr().drop(handle); }
void setWebAgentText(const std::string& name, const std::string& value) {
  service().webAgentAPI().setText(name, value);
}

namespace {
// These overloads map a sink interface to the sink list of the object that owns it. The pointer
// parameter selects by type alone and is never read, so callers pass null. They must stay above
// fireSinks: argument-dependent lookup searches namespace ps for these types, not this one, so an
// overload declared after the template would not be found.
auto& sinksOf(ps::IPSAppSink*) { return service().app().sinks(); }
auto& sinksOf(ps::IPSContextSink*) { return service().context().sinks(); }
auto& sinksOf(ps::IPSAudioConfigSink*) { return service().audioConfig().sinks(); }
auto& sinksOf(ps::IPSAudioDeviceMgrSink*) { return service().audioDeviceMgr().sinks(); }
auto& sinksOf(ps::IPSVideoConfigSink*) { return service().videoConfig().sinks(); }
auto& sinksOf(ps::IPSVideoDeviceMgrSink*) { return service().videoDeviceMgr().sinks(); }
auto& sinksOf(ps::IPSVideoBkgndConfigSink*) { return service().videoBkgndConfig().sinks(); }
auto& sinksOf(ps::IPSVideoWallpaperConfigSink*) { return service().videoWallpaperConfig().sinks(); }
auto& sinksOf(ps::IPSPersonalWallpaperConfigSink*) { return service().personalWallpaperConfig().sinks(); }
auto& sinksOf(ps::IPSVideo3dAvatarConfigSink*) { return service().video3dAvatarConfig().sinks(); }
auto& sinksOf(ps::IPSVideoFilterConfigSink*) { return service().videoFilterConfig().sinks(); }
auto& sinksOf(ps::IPSVideoStudioEffectConfigSink*) { return service().videoStudioEffectConfig().sinks(); }
auto& sinksOf(ps::IPSVideoPhotorealisticAvatarConfigSink*) {
  return service().videoPhotorealisticAvatarConfig().sinks();
}
auto& sinksOf(ps::IPSRenderMgrSink*) { return service().renderMgr().sinks(); }
auto& sinksOf(ps::IPSShareCaptureMgrSink*) { return service().shareCaptureMgr().sinks(); }
auto& sinksOf(ps::IPSShareAnnoMgrSink*) { return service().shareAnnoMgr().sinks(); }
auto& sinksOf(ps::IPSWebAgentSink*) { return service().webAgentAPI().sinks(); }
}  // namespace

// The list is chosen at compile time and walked on the service thread, the thread sinks expect
// their callbacks on. The call returns after the last callback, so callers can check results at
// once. With no sinks registered it still makes the round trip to the service thread.
template <class Sink>
void fireSinks(const std::function<void(Sink&)>& callback) {
  auto& sinks = sinksOf(static_cast<Sink*>(nullptr));
  runOnServiceThread([&] { sinks.forEach([&](Sink* sink) { callback(*sink); }); });
}
// The template body is visible in this file alone, so other files link against these
// instantiations. A new sink interface needs both a sinksOf overload above and a line here;
// without the latter, a use elsewhere compiles but does not link.
template void fireSinks(const std::function<void(ps::IPSAppSink&)>&);
template void fireSinks(const std::function<void(ps::IPSContextSink&)>&);
template void fireSinks(const std::function<void(ps::IPSAudioConfigSink&)>&);
template void fireSinks(const std::function<void(ps::IPSAudioDeviceMgrSink&)>&);
template void fireSinks(const std::function<void(ps::IPSVideoConfigSink&)>&);
template void fireSinks(const std::function<void(ps::IPSVideoDeviceMgrSink&)>&);
template void fireSinks(const std::function<void(ps::IPSVideoBkgndConfigSink&)>&);
template void fireSinks(const std::function<void(ps::IPSVideoWallpaperConfigSink&)>&);
template void fireSinks(const std::function<void(ps::IPSPersonalWallpaperConfigSink&)>&);
template void fireSinks(const std::function<void(ps::IPSVideo3dAvatarConfigSink&)>&);
template void fireSinks(const std::function<void(ps::IPSVideoFilterConfigSink&)>&);
template void fireSinks(const std::function<void(ps::IPSVideoStudioEffectConfigSink&)>&);
template void fireSinks(const std::function<void(ps::IPSVideoPhotorealisticAvatarConfigSink&)>&);
template void fireSinks(const std::function<void(ps::IPSRenderMgrSink&)>&);
template void fireSinks(const std::function<void(ps::IPSShareCaptureMgrSink&)>&);
template void fireSinks(const std::function<void(ps::IPSShareAnnoMgrSink&)>&);
template void fireSinks(const std::function<void(ps::IPSWebAgentSink&)>&);

std::optional<velt_data::Custom3DAvatarPreviewState> avatarPreview(const void* view) {
  return service().renderMgr().avatarPreview(view);
}
std::vector<std::string> events() { return service().state().events(); }
void clearEvents() { service().state().clearEvents(); }
// Counts by class name given as text, whereas fireSinks picks its list by type.
std::size_t sinkCount(const std::string& className) { return service().sinkCount(className); }
// Hands out the pointer held by the media agent; the caller gets no ownership. The device proxy
// below works alike with the media client.
ps::IPSMediaDataUtil* mediaDataUtil() { return service().mediaAgent().mediaDataUtil(); }
ps::IPSMediaClientDeviceProxy* mediaClientDeviceProxy() { return service().mediaClient().deviceProxy(); }

// Returns without waiting for the task, so anything it captures by reference has to live until it
// has run. Use runOnServiceThread or drainServiceThread when the caller needs the effects.
void postToServiceThread(std::function<void()> task) { service().thread().post(std::move(task)); }

// Blocks the caller until the task has run. Call it from another thread than the service's: where
// post queues the task, a wait on the service thread would hold up the very thread that has to run
// it. The same goes for fireSinks and the finish functions built on it.
void runOnServiceThread(std::function<void()> task) {
  std::promise<void> done;
  auto finished = done.get_future();
  // The reference captures of task and done stay valid because this frame does not end before the
  // wait below returns.
  service().thread().post([&] {
    task();
    // Set after the task, so the wait cannot end early, and what the task wrote is visible to the
    // waiting thread.
    done.set_value();
  });
  finished.wait();
}

void drainServiceThread() { service().thread().drain(); }
bool isServiceThread() { return service().thread().isCurrent(); }

// The result is stored before the sinks hear of it, so a sink that checks the background during
// the callback sees the state after the download.
void finishVirtualBackgroundDownload(const std::string& path, std::int32_t result) {
  service().videoBkgndConfig().finishDownload(path, result);
  fireSinks<ps::IPSVideoBkgndConfigSink>(
      [path, result](ps::IPSVideoBkgndConfigSink& sink) { sink.OnVirtualBkgndDownloadResult(path, result); });
}
}  // namespace ps_controls
