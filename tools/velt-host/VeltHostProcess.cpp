/*
 * Holds the one process-wide state behind velt-host's commands: the role played, the output
 * stream, the module and hooks, the socket transport and the calls received. start() fills it,
 * subscribes to the buses this role hears and, unless the bus stays in process, gives the bus a
 * socket transport, wrapped for the main process so that its events are printed as they go out.
 * Incoming calls are recorded and printed by the subscription. start() has to run before module()
 * or hooks() is used, and stop() undoes subscriptions and transport.
 */
#include "VeltHostProcess.h"

#include <stdlib.h>

#include <cerrno>
#include <iostream>
#include <map>
#include <system_error>

#include "App/PTAppControls.h"
#include "Foundation/RecordLimit.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Kestrel/VLXProcEventPoster.h"
#include "Merlin/VLLogSink.h"
#include "Plover/ProcessType.h"
#include "XProcSocket/VLXProcSocketTransport+Internal.h"
#include "XProcSocket/VLXProcSocketTransport.h"

namespace {
// The module, hooks and stream are borrowed pointers: whatever start() was given has to outlive
// their use here.
struct State {
  VeltHostProcess::Kind kind = VeltHostProcess::Kind::Alone;
  std::ostream* out = &std::cout;
  const VeltSettingEntryPoints* module = nullptr;
  const VeltHostHooks* hooks = nullptr;
  std::shared_ptr<VLXProcSocketTransport> transport;
  std::vector<std::pair<std::shared_ptr<VLXProcEventBus>, VLXProcEventBus::Token>> subscriptions;
  std::vector<VeltHostProcess::Received> received;
};
// Allocated once and not deleted, so code that runs while other statics are destroyed can still
// reach it.
State& state() {
  static auto* s = new State();
  return *s;
}

struct ScratchRoot {
  std::filesystem::path path;
  ScratchRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velt-host-XXXXXX").string();
    // mkdtemp replaces the six X's in the string itself, so after success the pattern is the path
    // of the new folder.
    if (!::mkdtemp(pattern.data()))
      throw std::filesystem::filesystem_error("mkdtemp", pattern, std::error_code(errno, std::generic_category()));
    path = pattern;
  }
  ~ScratchRoot() {
    // The error code overload reports a failed removal without throwing, which a destructor must
    // not do; the result is ignored.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// The main process's transport, printing the events it broadcasts (a
// progress event only when its stage changes).
class PrintingTransport : public VLXProcTransport {
 public:
  explicit PrintingTransport(std::shared_ptr<VLXProcTransport> inner) : inner_(std::move(inner)) {}
  bool send(const std::string& busName, const std::string& path, const nlohmann::json& payload) override {
    // Printed before the send, so the line appears whatever the inner transport returns.
    print(path, payload);
    return inner_->send(busName, path, payload);
  }
  bool sendCall(const std::string& busName, const std::string& path, const nlohmann::json& payload,
                std::uint64_t callId) override {
    print(path, payload);
    return inner_->sendCall(busName, path, payload, callId);
  }

 private:
  void print(const std::string& path, const nlohmann::json& payload) {
    std::string prefix = VLXProcEventPoster::kEventPathPrefix;
    // Paths without the event prefix are not printed, but the callers still pass them on.
    if (path.rfind(prefix, 0) != 0) return;
    std::string event = path.substr(prefix.size());
    if (event == "1050") {
      auto type = payload.value("type", 0ull);
      auto stage = payload.value("stage", 0u);
      // Stages are remembered by type: 1, 1, 2 for one type prints the first and the third, while
      // another type starts afresh. A stage that goes back also prints, since only equality is
      // tested.
      auto [it, added] = stages_.try_emplace(type, stage);
      if (!added && it->second == stage) return;
      it->second = stage;
    }
    *state().out << "  event " << event << " " << payload.dump() << std::endl;
  }
  std::shared_ptr<VLXProcTransport> inner_;
  std::map<unsigned long long, unsigned> stages_;
};

void listen(const std::shared_ptr<VLXProcEventBus>& bus) {
  std::string busName = bus->name();
  auto token =
      bus->subscribe("", [busName](const std::string& path, const nlohmann::json& payload, const std::string& sender) {
        vl_recordBounded(state().received, VeltHostProcess::Received{busName, path, payload, sender});
        auto& out = *state().out;
        // The path and the sender are a peer's choice: escaped, so neither
        // forges a line, and the sender cut short as the transport logs it.
        // Scripts wait for paths by name: a path is kept whole.
        out << "  bus " << busName << ": " << VeltHostProcess::printable(path);
        if (!payload.is_null()) out << " " << payload.dump();
        if (!sender.empty())
          out << " (from meeting process " << VeltHostProcess::printable(vl_xproc::loggable(sender)) << ")";
        out << std::endl;  // seen at once, also while velt-host waits at its prompt
      });
  // The bus is kept with its token because stop() needs both to unsubscribe.
  state().subscriptions.emplace_back(bus, token);
}
}  // namespace

bool VeltHostProcess::start(const Options& options, const VeltSettingEntryPoints& module, const VeltHostHooks& hooks,
                            std::ostream& out, std::string* error) {
  auto& s = state();
  // Set before any subscription or transport exists, as both print through this state as soon as a
  // call arrives.
  s.module = &module;
  s.hooks = &hooks;
  s.kind = options.kind;
  s.out = &out;
  if (options.kind == Kind::Meeting) {
    app_controls::ptAppFacts().runAsStandaloneMeeting = true;
    app_controls::ptAppFacts().runAsVeltApp = false;
    plover_controls::setProcessType(plover_controls::kMeetingProcessType);
  }
  // Without a socket this one process plays both ends, so it listens in both directions and sets
  // no transport.
  if (options.kind == Kind::Alone || options.alone) {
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
    // Each role hears only its incoming direction: the main process what is sent to it, a meeting
    // process, below, what comes from the main one.
    listen(VLXProcEventBus::toPTBus());
  } else {
    s.transport = VLXProcSocketTransport::startMeeting(path, options.childId, error);
    listen(VLXProcEventBus::fromPTBus());
  }
  if (!s.transport) return false;
  if (options.kind == Kind::Main)
    VLXProcEventBus::setTransport(std::make_shared<PrintingTransport>(s.transport));
  else
    VLXProcEventBus::setTransport(s.transport);
  return true;
}

void VeltHostProcess::stop() {
  auto& s = state();
  // Unsubscribing comes first, so no call is recorded or printed during the shutdown. The bus then
  // lets go of its transport, and of the printing wrapper's reference, before ours is reset.
  for (auto& [bus, token] : s.subscriptions) bus->unsubscribe(token);
  s.subscriptions.clear();
  VLXProcEventBus::setTransport(nullptr);
  s.transport.reset();  // sends what is queued, for a bounded time
}

namespace {
const char kNotUTF8[] = "not sent: the text is not UTF-8";
}  // namespace

// The JSON writer is the judge: its default dump throws on invalid UTF-8, so a text passes here
// exactly when it can be written as JSON.
bool VeltHostProcess::isUTF8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {  // the one error of a strict dump
    return false;
  }
}

bool VeltHostProcess::sendable(const std::string& text) {
  if (isUTF8(text)) return true;
  out() << "  " << kNotUTF8 << "\n";
  return false;
}

// Stops at the first bad word, so a command prints one refusal however many words are at fault.
bool VeltHostProcess::sendable(const std::vector<std::string>& words) {
  for (const auto& word : words)
    if (!sendable(word)) return false;
  return true;
}

std::string VeltHostProcess::printable(const std::string& text) {
  std::string out;
  VLLogSink::appendEscaped(out, text, true);
  return out;
}

VeltHostProcess::Kind VeltHostProcess::kind() { return state().kind; }
std::ostream& VeltHostProcess::out() { return *state().out; }
// This and hooks() dereference pointers that are null until start() has run.
const VeltSettingEntryPoints& VeltHostProcess::module() { return *state().module; }
const VeltHostHooks& VeltHostProcess::hooks() { return *state().hooks; }
std::shared_ptr<VLXProcSocketTransport> VeltHostProcess::transport() { return state().transport; }
const std::vector<VeltHostProcess::Received>& VeltHostProcess::received() { return state().received; }

std::filesystem::path VeltHostProcess::scratchFolder(const std::string& name) {
  // Built on the first call and shared by later ones, so the names "files" and "x" give two
  // folders under one root. If mkdtemp fails, the exception leaves the static unbuilt and the next
  // call tries again.
  static ScratchRoot root;
  auto folder = root.path / name;
  std::filesystem::create_directories(folder);
  return folder;
}
