// velt-host commands for the ringtone package: its offer, the page's check
// and the network's reachability.

#include <httplib.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "App/HostEventProtocols.h"
#include "App/WebServiceControls.h"
#include "Foundation/NSRunLoop.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelperEvent.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostCommand.h"
#include "VeltHostDownloadHost.h"

using namespace velt_host_download;

namespace {

// Serves one ringtone package at "/ringtone.zip" on 127.0.0.1, from a
// thread of its own, until velt-host ends.
class PackageServer {
 public:
  static PackageServer& shared() {
    static PackageServer server;
    return server;
  }
  ~PackageServer() {
    // The order matters: stopping the server makes the listening call on the thread return, and a
    // join before it would wait forever. If serve was never called there is no thread, and joining
    // would throw.
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  // Swaps the package and returns its address. The port is chosen once, so every call returns the
  // same address and a later package replaces the earlier one.
  std::string serve(std::string body) {
    {
      // The request handler reads body_ on a server thread, so both sides take the mutex. The
      // inner block releases it before the server is started.
      std::lock_guard lock(mutex_);
      body_ = std::move(body);
    }
    // A joinable thread doubles as the sign that the server is running, so the route, the port and
    // the thread are set up on the first call only.
    if (!thread_.joinable()) {
      server_.Get("/ringtone.zip", [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        response.set_content(body_, "application/zip");
      });
      // Bound here and not on the thread, because the port must be known before the address is
      // built.
      port_ = server_.bind_to_any_port("127.0.0.1");
      thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    return "http://127.0.0.1:" + std::to_string(port_) + "/ringtone.zip";
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::string body_;
  int port_ = 0;
};

// Finishing and failing both set ended, since the waiting code only needs to know that the
// download is over; the printed line tells which it was.
class RingtoneListener : public VLSettingRingToneHelperEvent {
 public:
  void onRingtoneDownloadDidFinished() override {
    out() << "  ringtone download finished\n";
    ended = true;
  }
  void onRingtoneDownloadDidFailed() override {
    out() << "  ringtone download failed\n";
    ended = true;
  }
  bool ended = false;
};

std::shared_ptr<RingtoneListener> ringtoneListener() {
  // The initialiser runs once, so repeated checks share one registered listener and each event is
  // printed once. The static also keeps the listener alive until the program ends.
  static auto listener = [] {
    auto made = std::make_shared<RingtoneListener>();
    VLRouterCenter::shared().registerTartget<VLSettingRingToneHelperEvent>(made);
    return made;
  }();
  return listener;
}

void printRingtones(const VeltHostRingtones& state) {
  out() << "  resource path: " << (state.resourcePath.empty() ? "(none)" : state.resourcePath) << "\n";
  out() << "  network: " << (state.networkConnect ? "on" : "off") << ", check " << state.checkRequestID
        << ", downloading " << (state.downloading ? "yes" : "no") << "\n";
  for (const auto& name : state.ringtones) out() << "  ringtone " << name << "\n";
}

// What the page does when it builds its panel; a download it starts is awaited.
bool runRingtoneCheck() {
  if (!manager()) return false;
  auto listener = ringtoneListener();
  // The listener is reused, so a true left from an earlier check would end the wait below at once.
  listener->ended = false;
  components().checkRingtones();
  // Lets the check's answer arrive first; only then does the downloading flag tell whether there
  // is something to wait for.
  NSRunLoop::mainRunLoop().runUntilIdle();
  // When the wait runs out, the command says so, still prints the state and succeeds.
  if (components().ringtones().downloading &&
      !NSRunLoop::mainRunLoop().runUntil([&] { return listener->ended; }, kDownloadWait))
    out() << "  still running\n";
  printRingtones(components().ringtones());
  return true;
}

VeltHostCommandList commands() {
  return {
      {"ringtone-offer",
       {"ringtone-offer <version> <package.zip>",
        "the web service answers the next ringtone checks with the version and the package, served here",
        [](auto& a) {
          if (a.size() != 2) return false;
          // Opened as binary so that the package's bytes reach the server unchanged.
          std::ifstream in(a[1], std::ios::binary);
          if (!in) {
            out() << "  cannot read " << a[1] << "\n";
            return false;
          }
          std::stringstream body;
          body << in.rdbuf();
          // The argument is evaluated first, so the package is already being served when the offer
          // naming its address is set.
          app_controls::setRingtoneOffer(a[0], PackageServer::shared().serve(body.str()));
          return true;
        }}},
      {"ringtone-check",
       {"ringtone-check", "what the Notifications & Sounds page does when it builds its panel (needs startup)",
        [](auto& a) { return a.empty() && runRingtoneCheck(); }}},
      {"ringtones",
       {"ringtones", "prints the ringtone updater's state and the ringtones the panel lists",
        [](auto& a) {
          if (!a.empty()) return false;
          printRingtones(components().ringtones());
          return true;
        }}},
      {"reachability",
       {"reachability <on|off>", "the host reports whether the network is reachable",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
          bool on = a[0] == "on";
          // Posted through the router to the protocol's sinks, the way a host event travels, and
          // not set on the ringtone updater directly.
          VLRouterCenter::shared().posterForProtocol<VLPNetworkConnectionSinkProtocol>().post(
              [on](VLPNetworkConnectionSinkProtocol& sink) {
                sink.onReachabilityFlagsChanged(on, on ? "127.0.0.1" : "");
              });
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(1800, commands());

}  // namespace
