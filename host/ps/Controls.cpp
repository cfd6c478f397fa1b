#include "ps/Controls.h"
#include "ps/SimContext.h"

#include <fstream>
#include <future>
#include <optional>
#include <set>

#include "Foundation/NSJSONSerialization.h"
#include "Heron/Controls.h"
#include "ps/IPSApp.h"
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
    } else {
      return fail("unknown key \"" + key + "\"");
    }
  }
  for (const auto& name : unavailable) setInterfaceAvailable(name, false);
  if (reuseSntImage) setReuseSntImageAnswer(*reuseSntImage);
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

void reset() {
  drainServiceThread();
  uninstallSimulatedService();
  service().state().resetForTesting();
  service().clearSinksForTesting();
}

}  // namespace ps_controls
