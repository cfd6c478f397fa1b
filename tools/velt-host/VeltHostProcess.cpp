#include "VeltHostProcess.h"

#include <iostream>

#include "App/PTAppControls.h"
#include "Foundation/RecordLimit.h"
#include "Kestrel/VLXProcEventBus.h"
#include "XProcSocket/VLXProcSocketTransport.h"

namespace {
struct State {
  VeltHostProcess::Kind kind = VeltHostProcess::Kind::Alone;
  std::ostream* out = &std::cout;
  const VeltSettingEntryPoints* module = nullptr;
  std::shared_ptr<VLXProcSocketTransport> transport;
  std::vector<std::pair<std::shared_ptr<VLXProcEventBus>, VLXProcEventBus::Token>> subscriptions;
  std::vector<VeltHostProcess::Received> received;
};
State& state() {
  static auto* s = new State();
  return *s;
}

void listen(const std::shared_ptr<VLXProcEventBus>& bus) {
  std::string busName = bus->name();
  auto token = bus->subscribe("", [busName](const std::string& path, const nlohmann::json& payload,
                                            const std::string& sender) {
    vl_recordBounded(state().received, VeltHostProcess::Received{busName, path, payload, sender});
    auto& out = *state().out;
    out << "  bus " << busName << ": " << path;
    if (!payload.is_null()) out << " " << payload.dump();
    if (!sender.empty()) out << " (from meeting process " << sender << ")";
    out << std::endl;  // seen at once, also while velt-host waits at its prompt
  });
  state().subscriptions.emplace_back(bus, token);
}
}  // namespace

bool VeltHostProcess::start(const Options& options, const VeltSettingEntryPoints& module, std::ostream& out,
                            std::string* error) {
  auto& s = state();
  s.module = &module;
  s.kind = options.kind;
  s.out = &out;
  if (options.kind == Kind::Alone) {
    listen(VLXProcEventBus::toPTBus());
    listen(VLXProcEventBus::fromPTBus());
    return true;
  }
  std::string path = options.socketPath;
  if (path.empty()) {
    auto fallback = VLXProcSocketTransport::defaultSocketPath(error);
    if (!fallback) return false;
    path = *fallback;
  }
  if (options.kind == Kind::Main) {
    app_controls::ptAppFacts().multiProcessMeetingEnabled = true;
    s.transport = VLXProcSocketTransport::startMain(path, error);
    listen(VLXProcEventBus::toPTBus());
  } else {
    app_controls::ptAppFacts().runAsStandaloneMeeting = true;
    app_controls::ptAppFacts().runAsVeltApp = false;
    s.transport = VLXProcSocketTransport::startMeeting(path, options.childId, error);
    listen(VLXProcEventBus::fromPTBus());
  }
  if (!s.transport) return false;
  VLXProcEventBus::setTransport(s.transport);
  return true;
}

void VeltHostProcess::stop() {
  auto& s = state();
  for (auto& [bus, token] : s.subscriptions) bus->unsubscribe(token);
  s.subscriptions.clear();
  VLXProcEventBus::setTransport(nullptr);
  s.transport.reset();  // sends what is queued, for a bounded time
}

VeltHostProcess::Kind VeltHostProcess::kind() { return state().kind; }
std::ostream& VeltHostProcess::out() { return *state().out; }
const VeltSettingEntryPoints& VeltHostProcess::module() { return *state().module; }
std::shared_ptr<VLXProcSocketTransport> VeltHostProcess::transport() { return state().transport; }
const std::vector<VeltHostProcess::Received>& VeltHostProcess::received() { return state().received; }
