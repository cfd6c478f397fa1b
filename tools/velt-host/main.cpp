// velt-host: a small simulated host application for the settings module.
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "App/DeviceListHostControls.h"
#include "App/SimulatedHost.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSRunLoop.h"
#include "Merlin/VLLogSink.h"
#include "VeltHostMeetingHost.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"
#include "VeltHostStringTable.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Osprey/Controls.h"
#include "VeltSettingEntry.h"
#include "ps/Controls.h"
#include "ps/PSTypes.h"

namespace {
std::filesystem::path executableDirectory() { return NSBundle::executablePath().parent_path(); }

void usage(std::ostream& out) {
  out << "usage: velt-host [--tour | --script FILE] [--module PATH] [--log FILE] [--verbose]\n"
         "                 [--process main|meeting [--alone]] [--socket PATH] [--child-id ID] [--devices FILE]\n"
         "Loads libVeltSetting.so, then velt-host's developer hooks (libVeltHostHooks.so),\n"
         "and runs host commands from FILE, the built-in tour, or standard input. With\n"
         "--process it plays the main process (listening on the bus socket) or a meeting\n"
         "process (connecting to a running main velt-host, or with --alone none); without,\n"
         "the bus stays in this process.\n\n"
      << VeltHostScript::help();
}
// Runs the commands typed at standard input as they come, with the main loop
// running in between, so the bus and timers are served while it waits.
bool runStandardInput(VeltHostScript& host) {
  auto& loop = NSRunLoop::mainRunLoop();
  std::string buffer;
  bool ended = false;
  NSRunLoop::WatchID watch = 0;
  watch = loop.watchDescriptor(STDIN_FILENO, POLLIN, [&](short) {
    char chunk[4096];
    ssize_t n = ::read(STDIN_FILENO, chunk, sizeof(chunk));
    if (n < 0 && errno == EINTR) return;
    if (n > 0) {
      buffer.append(chunk, static_cast<std::size_t>(n));
    } else {
      ended = true;
      loop.setWatchedEvents(watch, 0);
    }
    if (ended || buffer.find('\n') != std::string::npos) loop.stop();
  });
  bool ok = true;
  for (;;) {
    for (std::size_t end; (end = buffer.find('\n')) != std::string::npos;) {
      std::string line = buffer.substr(0, end);
      buffer.erase(0, end + 1);
      ok = host.runLine(line) && ok;
    }
    if (ended) break;
    std::cout.flush();
    loop.run();
  }
  if (!buffer.empty()) ok = host.runLine(buffer) && ok;
  loop.unwatchDescriptor(watch);
  return ok;
}
// What the last command started on a worker or the service's thread may
// still post to the main queue: it all runs before velt-host tears down, so
// no late task meets freed state. Bounded, as a task may post itself again.
void settleBeforeExit() {
  constexpr int kRounds = 100;
  auto& loop = NSRunLoop::mainRunLoop();
  for (int round = 0; round < kRounds; ++round) {
    ps_controls::drainServiceThread();
    DispatchWaitForPoolIdle();
    if (loop.runUntilIdle() == 0) return;
  }
}
}  // namespace

int main(int argc, char** argv) {
  std::string devicesFile;
  std::string script, modulePath = (executableDirectory() / "../lib/libVeltSetting.so").string();
  bool tour = false;
  VeltHostProcess::Options process;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (arg == "--tour") {
      tour = true;
    } else if (arg == "--script") {
      script = next();
    } else if (arg == "--module") {
      modulePath = next();
    } else if (arg == "--log") {
      VLLogSink::shared().setFilePath(next());
    } else if (arg == "--process") {
      std::string kind = next();
      if (kind != "main" && kind != "meeting") {
        usage(std::cerr);
        return 2;
      }
      process.kind = kind == "main" ? VeltHostProcess::Kind::Main : VeltHostProcess::Kind::Meeting;
    } else if (arg == "--alone") {
      process.alone = true;
    } else if (arg == "--socket") {
      process.socketPath = next();
    } else if (arg == "--child-id") {
      process.childId = next();
    } else if (arg == "--devices") {
      devicesFile = next();
    } else if (arg == "--verbose") {
      VLLogSink::shared().setEchoToStderr(true);
    } else if (arg == "--help" || arg == "-h") {
      usage(std::cout);
      return 0;
    } else {
      usage(std::cerr);
      return 2;
    }
  }

  NSRunLoop::mainRunLoop().attachToCurrentThread();
  VLLogSink::shared().startCapture();
  app_controls::installSimulatedHost();
  // The settings service and the meeting list the machine's devices: a
  // built-in camera, microphone and speakers unless --devices or
  // VELT_DEVICE_CATALOGUE names others.
  const char* catalogueVariable = std::getenv("VELT_DEVICE_CATALOGUE");
  if (!devicesFile.empty() || (catalogueVariable && *catalogueVariable)) {
    std::string error;
    if (!device_catalogue::loadFromFile(devicesFile.empty() ? catalogueVariable : devicesFile, &error)) {
      std::cerr << "velt-host: " << error << "\n";
      return 2;
    }
  } else {
    device_catalogue::load({{"cameras", {{{"id", "built-in-camera"}, {"name", "Built-in Camera"}}}},
                            {"microphones", {{{"id", "built-in-mic"}, {"name", "Built-in Microphone"}, {"channels", 1}}}},
                            {"speakers", {{{"id", "built-in-speaker"}, {"name", "Built-in Speakers"}, {"channels", 2}}}}});
  }
  ps_controls::installSimulatedService();
  ps_controls::useDeviceCatalogue();
  velt_host::installMeetingHost();
  velt_host::loadStringTable();
  // The main application's own router: its main window, coach marks and home tab.
  osprey_controls::installMainRouter(true);
  // The account switcher, which offers the profile menu's account rows.
  app_controls::setSwitchAccountHidesSignOut(false);
  // A meeting process runs its meeting: its window and conference interfaces.
  if (process.kind == VeltHostProcess::Kind::Meeting) {
    egret_controls::setConfUIPresent(true);
    egret_controls::setMeetingPresent(true);
    egret_controls::setAnswer("IsVideoDeviceRunning", 1);  // the user's camera is on
    app_controls::installMeetingWindowHooks();
  } else if (process.alone) {
    usage(std::cerr);
    return 2;
  }

  void* handle = ::dlopen(modulePath.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!handle) {
    std::cerr << "velt-host: cannot load " << modulePath << ": " << ::dlerror() << "\n";
    return 1;
  }
  using GetEntryPoints = const VeltSettingEntryPoints* (*)();
  auto get = reinterpret_cast<GetEntryPoints>(::dlsym(handle, "VeltSettingGetEntryPoints"));
  const VeltSettingEntryPoints* module = get ? get() : nullptr;
  if (!module || module->version != kVeltSettingEntryVersion) {
    std::cerr << "velt-host: " << modulePath << " is not the settings module\n";
    return 1;
  }
  std::cout << "loaded " << std::filesystem::path(modulePath).filename().string() << "\n";

  // The developer hooks link the module: loaded after it, they find the copy
  // already loaded (by its soname, a --module copy too), so the module's
  // load-time registrations have run once, at the dlopen above.
  const auto hooksPath = (executableDirectory() / "../lib/libVeltHostHooks.so").string();
  void* hooksHandle = ::dlopen(hooksPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!hooksHandle) {
    std::cerr << "velt-host: cannot load " << hooksPath << ": " << ::dlerror() << "\n";
    return 1;
  }
  using GetHooks = const VeltHostHooks* (*)();
  auto getHooks = reinterpret_cast<GetHooks>(::dlsym(hooksHandle, "VeltHostGetHooks"));
  const VeltHostHooks* hooks = getHooks ? getHooks() : nullptr;
  if (!hooks) {
    std::cerr << "velt-host: " << hooksPath << " has no developer hooks\n";
    return 1;
  }

  std::string error;
  if (!VeltHostProcess::start(process, *module, *hooks, std::cout, &error)) {
    std::cerr << "velt-host: cannot start the bus: " << error << "\n";
    VeltHostProcess::stop();
    return 1;
  }

  VeltHostScript host(std::cout);
  bool ok = true;
  if (tour) {
    std::istringstream in(VeltHostScript::tour());
    ok = host.run(in);
  } else if (!script.empty()) {
    std::ifstream in(script);
    if (in) {
      ok = host.run(in);
    } else {
      std::cerr << "velt-host: cannot read " << script << "\n";
      ok = false;
    }
  } else {
    ok = runStandardInput(host);
  }
  settleBeforeExit();
  VeltHostProcess::stop();
  return ok ? 0 : 1;
}
