#include "ps/Controls.h"

#include <fstream>
#include <map>
#include <future>
#include <optional>
#include <set>

#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Foundation/NSJSONSerialization.h"
#include "Heron/Controls.h"
#include "ps/IPSApp.h"
#include "ps/SimApp.h"
#include "ps/SimAudioConfig.h"
#include "ps/SimAudioDeviceMgr.h"
#include "ps/SimContext.h"
#include "ps/SimMediaAgent.h"
#include "ps/SimMediaClient.h"
#include "ps/SimulatedService.h"

namespace ps_controls {

namespace {
ps::SimulatedService& service() { return ps::SimulatedService::shared(); }
}  // namespace

void installSimulatedService() {
  heron_controls::registerInterface(kModuleID, kAppInterfaceID, static_cast<void*>(simulatedApp()));
}

void uninstallSimulatedService() { heron_controls::unregisterInterface(kModuleID, kAppInterfaceID); }

void resetForTesting() {
  uninstallSimulatedService();
  service().reset();
}

ps::IPSApp* simulatedApp() { return service().state().get<ps::IPSApp>("IPSApp"); }

void setInterfaceAvailable(const std::string& className, bool available) {
  service().state().setAvailable(className, available);
}

bool loadState(const nlohmann::json& state, std::string* error) {
  auto fail = [error](std::string reason) {
    if (error) *error = std::move(reason);
    return false;
  };
  if (!state.is_object()) return fail("state is not an object");
  std::set<std::string> unavailable;
  std::optional<std::int32_t> reuseSntImage;
  std::map<std::string, std::int64_t> answers;
  std::optional<std::vector<ps::PSAudioDevice>> microphones, speakers;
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
  for (const auto& [key, value] : state.items()) {
    if (key == "unavailable") {
      if (!value.is_array()) return fail("\"unavailable\" is not a list");
      for (const auto& name : value) {
        if (!name.is_string() || !service().state().knows(name.get<std::string>()))
          return fail("unknown interface in \"unavailable\"");
        unavailable.insert(name.get<std::string>());
      }
    } else if (key == "reuseSntImage") {
      if (!value.is_number_integer()) return fail("\"reuseSntImage\" is not an integer");
      reuseSntImage = value.get<std::int32_t>();
    } else if (key == "answers") {
      if (!value.is_object()) return fail("\"answers\" is not an object");
      for (const auto& [query, answer] : value.items()) {
        if (!answer.is_number_integer()) return fail("answer of \"" + query + "\" is not an integer");
        answers[query] = answer.get<std::int64_t>();
      }
    } else if (key == "microphones" || key == "speakers") {
      if (!devices(value, key == "microphones" ? microphones : speakers))
        return fail("\"" + key + "\" is not a list of {id, name, alias} texts");
    } else {
      return fail("unknown key \"" + key + "\"");
    }
  }
  for (const auto& name : unavailable) setInterfaceAvailable(name, false);
  if (reuseSntImage) setReuseSntImageAnswer(*reuseSntImage);
  for (const auto& [query, answer] : answers) setAnswer(query, answer);
  if (microphones) service().audioDeviceMgr().setMicrophones(*microphones);
  if (speakers) service().audioDeviceMgr().setSpeakers(*speakers);
  return true;
}

bool loadStateFromFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error) *error = "cannot read " + path.string();
    return false;
  }
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto value = NSJSONSerialization::JSONObjectWithData(text, error);
  return value && loadState(*value, error);
}

void setReuseSntImageAnswer(std::int32_t answer) { service().state().setReuseSntImageAnswer(answer); }

void setAutoHideInterfaces(int webEnable, std::optional<int> checked, std::optional<bool> locked) {
  service().context().setAutoHide(webEnable, checked, locked);
}

void setAnswer(const std::string& query, std::int64_t value) { service().state().setAnswer(query, value); }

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

void useDeviceCatalogue() { service().audioDeviceMgr().useCatalogue(device_catalogue::current()); }
void setWorkingMicrophone(const std::string& deviceID) { service().audioDeviceMgr().setWorkingMicrophone(deviceID); }
void setWorkingSpeaker(const std::string& deviceID) { service().audioDeviceMgr().setWorkingSpeaker(deviceID); }
void changeDefaultAudioDevice(bool microphone, const std::string& deviceID, std::int32_t scene) {
  service().audioConfig().changeDefaultDevice(microphone, scene, Bsk::CStringT<char>(deviceID));
}
std::optional<bool> echoCancellation() { return service().audioDeviceMgr().echoCancellation(); }
void setPlaybackDuration(std::optional<std::int64_t> milliseconds) {
  service().audioDeviceMgr().setPlaybackDuration(milliseconds);
}

void setAllowedUnmuteHosts(const std::vector<std::pair<std::string, std::string>>& hosts) {
  std::vector<ps::PSAllowedUnmuteHostInfo> infos;
  for (const auto& [id, name] : hosts) infos.push_back({id, name});
  service().context().setAllowedUnmuteHosts(std::move(infos));
}

void setUserProfile(std::optional<std::vector<std::string>> profile) {
  service().context().setUserProfile(std::move(profile));
}

void setVvHostMicInfo(const std::string& hostID, const std::string& name) {
  service().audioDeviceMgr().setVvHostMicInfo(hostID, name);
}

namespace {
template <class Sinks, class Sink>
void fire(Sinks& sinks, const std::function<void(Sink&)>& callback) {
  runOnServiceThread([&] { sinks.forEach([&](Sink* sink) { callback(*sink); }); });
}
}  // namespace

void fireAppSinks(const std::function<void(ps::IPSAppSink&)>& callback) { fire(service().app().sinks(), callback); }
void fireContextSinks(const std::function<void(ps::IPSContextSink&)>& callback) {
  fire(service().context().sinks(), callback);
}
void fireAudioConfigSinks(const std::function<void(ps::IPSAudioConfigSink&)>& callback) {
  fire(service().audioConfig().sinks(), callback);
}
void fireAudioDeviceMgrSinks(const std::function<void(ps::IPSAudioDeviceMgrSink&)>& callback) {
  fire(service().audioDeviceMgr().sinks(), callback);
}

std::vector<std::string> events() { return service().state().events(); }
void clearEvents() { service().state().clearEvents(); }
std::size_t sinkCount(const std::string& className) { return service().sinkCount(className); }
ps::IPSMediaDataUtil* mediaDataUtil() { return service().mediaAgent().mediaDataUtil(); }
ps::IPSMediaClientDeviceProxy* mediaClientDeviceProxy() { return service().mediaClient().deviceProxy(); }

void postToServiceThread(std::function<void()> task) { service().thread().post(std::move(task)); }

void runOnServiceThread(std::function<void()> task) {
  std::promise<void> done;
  auto finished = done.get_future();
  service().thread().post([&] {
    task();
    done.set_value();
  });
  finished.wait();
}

void drainServiceThread() { service().thread().drain(); }
bool isServiceThread() { return service().thread().isCurrent(); }

}  // namespace ps_controls
