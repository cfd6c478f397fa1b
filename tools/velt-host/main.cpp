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

#include <CLI/CLI.hpp>

#include "App/DeviceListHostControls.h"
#include "App/SimulatedHost.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Egret/Controls.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSRunLoop.h"
#include "Merlin/VLLogSink.h"
#include "Merlin/VQBundleHelper.h"
#include "Osprey/Controls.h"
#include "VeltHostMeetingHost.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"
#include "VeltHostStringTable.h"
#include "VeltSettingEntry.h"
#include "ps/Controls.h"
#include "ps/PSTypes.h"

#ifndef VELT_VERSION
#error "VELT_VERSION comes from CMake"
#endif

namespace {
std::filesystem::path executableDirectory() { return NSBundle::executablePath().parent_path(); }

void usage(std::ostream& out) {
  out << "usage: velt-host [--tour | --script FILE] [--module PATH] [--log FILE] [--verbose]\n"
         "                 [--process main|meeting [--alone]] [--socket PATH] [--child-id ID] [--devices FILE]\n"
         "                 [--log-to-stderr] [--mask-pointers] [--version]\n"
         "Loads libVeltSetting.so, then velt-host's developer hooks (libVeltHostHooks.so),\n"
         "and runs host commands from FILE, the built-in tour, or standard input. With\n"
         "--process it plays the main process (listening on the bus socket) or a meeting\n"
         "process (connecting to a running main velt-host, or with --alone none); without,\n"
         "the bus stays in this process. --log-to-stderr prints the module's log lines on\n"
         "standard error; --mask-pointers prints every 0x... value as 0x? and the run's\n"
         "own folder as velt-host-XXXXXX, so two runs compare with diff.\n\n"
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
// Refuses a bad command line as a parser error does: what is wrong, and where to look.
int refuse(const std::string& reason) {
  std::cerr << "velt-host: " << reason << "\nRun with --help for more information.\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string devicesFile, logFile, processKind;
  std::string script, modulePath = (executableDirectory() / "../lib/libVeltSetting.so").string();
  bool tour = false, verbose = false, help = false, version = false;
  VeltHostScript::Options scriptOptions;
  VeltHostProcess::Options process;
  CLI::App parser("velt-host", "velt-host");
  // --help prints velt-host's own usage with every command.
  parser.set_help_flag();
  parser.add_flag("-h,--help", help);
  parser.add_flag("--version", version);
  auto* tourOption = parser.add_flag("--tour", tour);
  parser.add_option("--script", script)->excludes(tourOption);
  parser.add_option("--module", modulePath);
  parser.add_option("--log", logFile);
  parser.add_flag("--verbose", verbose);
  auto* processOption = parser.add_option("--process", processKind)->check(CLI::IsMember({"main", "meeting"}));
  parser.add_flag("--alone", process.alone)->needs(processOption);
  parser.add_option("--socket", process.socketPath);
  parser.add_option("--child-id", process.childId);
  parser.add_option("--devices", devicesFile);
  parser.add_flag("--log-to-stderr", scriptOptions.logToStderr);
  parser.add_flag("--mask-pointers", scriptOptions.maskPointers);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return refuse(e.what());
  }
  if (help) {
    usage(std::cout);
    return 0;
  }
  if (version) {
    std::cout << "velt-host " << VELT_VERSION << "\n";
    return 0;
  }
  if (!processKind.empty())
    process.kind = processKind == "main" ? VeltHostProcess::Kind::Main : VeltHostProcess::Kind::Meeting;
  if (process.alone && process.kind != VeltHostProcess::Kind::Meeting)
    return refuse("--alone is for a meeting process: give --process meeting with it");
  if (std::error_code ec;
      !script.empty() && (!std::filesystem::exists(script, ec) || std::filesystem::is_directory(script, ec)))
    return refuse("--script: " + script + " is not a file to read");
  if (verbose) VLLogSink::shared().setEchoToStderr(true);
  if (std::string error; !logFile.empty() && !VLLogSink::shared().setFilePath(logFile, &error))
    return refuse("--log: cannot write " + logFile + ": " + error);
  // Each line of a file two processes may share says whose it is.
  VLLogSink::shared().setFileProcessName(
      std::string(process.kind == VeltHostProcess::Kind::Meeting ? "meeting " : "main ") + std::to_string(::getpid()));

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
    device_catalogue::load(
        {{"cameras", {{{"id", "built-in-camera"}, {"name", "Built-in Camera"}}}},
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
  }
  // The run's own application-support folder, removed at exit, unless a
  // script names one (application-support): a run never writes into the
  // user's real one.
  VQBundleHelper::setApplicationSupportPath(VeltHostProcess::scratchFolder("application-support"));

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

  VeltHostScript host(std::cout, scriptOptions);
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
  ok = host.reportFailures() && ok;
  // What the last command started finishes before velt-host tears down, so
  // no late task meets freed state.
  VeltHostScript::settle();
  VeltHostProcess::stop();
  return ok ? 0 : 1;
}
