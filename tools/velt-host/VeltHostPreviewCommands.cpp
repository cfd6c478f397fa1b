// velt-host commands for the camera preview of the Background & Effects page
// (the meeting's in a meeting process, the main one otherwise), the pictures
// the cameras show, cameras plugged in and out, the host's camera status and
// the camera switch.

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VLVideoEventProtocol.h"
#include "ImageIO/ImageIO.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostPreviewHooks.h"
#include "ps/Controls.h"
#include "ps/PSTypes.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

// Fetched on each call, since the hooks are known only after start() has run.
IVeltHostPreviewHooks& previewHooks() { return VeltHostProcess::hooks().area<IVeltHostPreviewHooks>(); }

// Numbers print as the JSON answer printed them: a frame's 20.0 keeps its point.
nlohmann::json number(double value) { return value; }

// The result doubles as the command's result: a refusal prints its reason and fails the command, a
// preview prints and succeeds.
bool printPreview(const IVeltHostPreviewHooks::Answer& answer) {
  if (!answer) {
    out() << "  " << answer.refusal() << "\n";
    return false;
  }
  const auto& p = answer.value();
  const auto& f = p.frame;
  out() << "  preview " << (p.previewing ? "previewing" : "idle") << ", frame (" << number(f.x) << ", " << number(f.y)
        << ", " << number(f.width) << ", " << number(f.height) << ")";
  if (p.session) out() << ", session " << *p.session;
  // Three cases: no value prints nothing, true prints "render bound" and false "no render".
  if (p.render) out() << (*p.render ? ", render bound" : ", no render");
  // Rotation is kept in quarter turns, so 3 prints as 270 degrees.
  out() << "\n  rotation " << p.rotation * 90 << " degrees";
  if (p.camera) out() << " of camera \"" << *p.camera << "\"";
  out() << ", label \"" << p.label << "\"\n";
  out() << "  rotate button " << (p.rotateHidden ? "hidden" : "shown") << ", image " << p.rotateImage << "\n";
  const auto& k = p.keyColour;
  out() << "  strip " << (p.stripHidden ? "hidden" : "shown") << ", swatch " << p.swatch << ", key colour " << k[0]
        << " " << k[1] << " " << k[2] << " " << k[3] << (p.smart ? ", smart keying" : ", keyed by colour") << "\n";
  out() << "  picking " << (p.picking ? "yes" : "no") << ", cursor " << p.cursor << ", monitors " << p.monitors << "\n";
  return true;
}

// What the meeting was told since `before` calls; queries left out.
void printMeetingTold(std::size_t before) {
  // The call list covers the whole run; `before` is its length before the operation, so the loop
  // starts at the first new call.
  auto calls = egret_controls::calls();
  for (auto i = before; i < calls.size(); ++i) {
    const auto& c = calls[i];
    // GetPickColor begins like a query but is printed all the same, so a colour pick shows in the
    // output. isQuery below makes no such exception for the service's calls.
    bool query = (c.rfind("Get", 0) == 0 || c.rfind("Is", 0) == 0 || c.rfind("CanSupport", 0) == 0) &&
                 c.rfind("GetPickColor", 0) != 0;
    if (!query) out() << "  meeting told: " << c << "\n";
  }
}

bool isQuery(const std::string& call) {
  return call.rfind("Get", 0) == 0 || call.rfind("Is", 0) == 0 || call.rfind("CanSupport", 0) == 0;
}

// What the settings service was told since `before` calls, queries left
// out. What the meeting processes are told on the bus velt-host prints as
// it goes.
void printServiceTold(std::size_t before) {
  auto calls = ps_controls::events();
  for (auto i = before; i < calls.size(); ++i)
    if (!isQuery(calls[i])) out() << "  service told: " << calls[i] << "\n";
}

// Alone counts as the main process, so its previews report what the service was told and not the
// meeting.
bool isMainProcess() { return VeltHostProcess::kind() != VeltHostProcess::Kind::Meeting; }

// Runs an operation of the preview and prints what it told its back end,
// then the preview.
template <class Act>
bool previewRequest(Act act) {
  // Both counts are taken before the operation runs; taken after it, they would hide the very
  // calls it made.
  auto meetingBefore = egret_controls::calls().size();
  auto serviceBefore = ps_controls::events().size();
  auto answer = act(previewHooks());
  // A refused operation prints only its reason, through printPreview, even if calls were recorded
  // meanwhile.
  if (answer) {
    if (isMainProcess())
      printServiceTold(serviceBefore);
    else
      printMeetingTold(meetingBefore);
  }
  return printPreview(answer);
}

// The service reports on its thread; the module hands it to the main queue.
// Then what the service was told since `before` calls, and the preview, when
// one is on screen.
bool printAfterServiceReport(std::size_t before) {
  // The order matters: draining the service thread lets its report reach the main queue, and
  // running the loop then delivers it. The other way round, the preview read below could still
  // show the state before the report.
  ps_controls::drainServiceThread();
  NSRunLoop::mainRunLoop().runUntilIdle();
  auto answer = previewHooks().preview();
  // With no preview on screen the command still succeeds, and neither the service's calls nor a
  // refusal is printed, so cameras can be plugged and unplugged before the page is opened.
  if (!answer) return true;
  printServiceTold(before);
  return printPreview(answer);
}

// The whole text has to be a number: "12x" stops at the x and is refused. The test for empty text
// is needed because strtod then stops at the terminator, just as it does after a full number. The
// value is written even on failure, so callers go by the result.
bool number(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

VeltHostCommandList commands() {
  return {
      {"preview",
       {"preview", "prints the effects page's camera preview (after effects-window show)",
        [](auto& a) { return a.empty() && previewRequest([](auto& p) { return p.preview(); }); }}},
      {"preview-click",
       {"preview-click <rotate|color>", "clicks the preview's rotate button or its colour swatch",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "rotate" && a[0] != "color")) return false;
          // The check above leaves two words, so whatever is not "rotate" here is "color".
          auto control = a[0] == "rotate" ? VeltHostPreviewControl::Rotate : VeltHostPreviewControl::Color;
          return previewRequest([control](auto& p) { return p.click(control); });
        }}},
      {"preview-mouse",
       {"preview-mouse <x> <y> [move]",
        "presses the mouse at a point of the preview (outside it: elsewhere in the window), or only moves it there",
        [](auto& a) {
          double x, y;
          // The size is tested first, so the short circuit keeps a[1] and a[2] from being read
          // when they are absent.
          if (a.size() < 2 || a.size() > 3 || !number(a[0], x) || !number(a[1], y) || (a.size() == 3 && a[2] != "move"))
            return false;
          bool move = a.size() == 3;
          return previewRequest([&](auto& p) { return p.mouse(x, y, move); });
        }}},
      {"camera-frame",
       {"camera-frame <camera-id> <image file>",
        "sets the picture a camera shows (PNG or JPEG; a bare name is a picture of the meeting kit's: "
        "camera-frame.png)",
        [](auto& a) {
          if (a.size() != 2) return false;
          // A bare name is looked up among the meeting kit's pictures, not in the run's folder
          // that open-panel uses; "./x.png" names a file in the working directory.
          auto file = a[1].find('/') == std::string::npos ? egret_controls::cameraFrameFixture(a[1]) : a[1];
          // Read here first, so that a file that can't be decoded is refused before either back
          // end is given it, and the size is at hand for the line printed below.
          auto image = ImageIOReadFile(file);
          // The meeting's and the service's renders both show it.
          if (!image || !egret_controls::setCameraFrame(a[0], file) || !ps_controls::setCameraFrame(a[0], file)) {
            out() << "  " << a[1] << " is no image\n";
            return false;
          }
          out() << "  camera " << a[0] << " shows a " << image->width << " x " << image->height << " picture\n";
          return true;
        }}},
      {"plug-camera",
       {"plug-camera <id> <name>", "plugs a camera into the simulated machine; prints the preview",
        [](auto& a) {
          if (a.size() < 2) return false;
          // The words after the id are joined by single spaces: "plug-camera c1 Front Desk" names
          // the camera "Front Desk".
          std::string name = a[1];
          for (std::size_t i = 2; i < a.size(); ++i) name += " " + a[i];
          // Counted before the camera is plugged in, so that calls made in response to it fall
          // after the mark and are printed.
          auto before = ps_controls::events().size();
          ps_controls::plugCamera({a[0], name, ""});
          out() << "  camera " << a[0] << " plugged in\n";
          return printAfterServiceReport(before);
        }}},
      {"unplug-camera",
       {"unplug-camera <id>", "unplugs a camera from the simulated machine; prints the preview",
        [](auto& a) {
          if (a.size() != 1) return false;
          auto before = ps_controls::events().size();
          // An unknown id ends the command here, before any report is waited for.
          if (!ps_controls::unplugCamera(a[0])) {
            out() << "  no such camera\n";
            return false;
          }
          out() << "  camera " << a[0] << " unplugged\n";
          return printAfterServiceReport(before);
        }}},
      {"camera-status",
       {"camera-status <n>", "the host's camera event (0 stopped, 1 started); prints the preview",
        [](auto& a) {
          long status;
          if (a.size() != 1 || !velt_host::toInt(a[0], status)) return false;
          // The preview is shown, and so hears it, before the host posts.
          auto before = egret_controls::calls().size();
          auto shown = previewHooks().preview();
          // Without a preview this command fails with the reason and posts nothing, unlike the
          // plug commands, which succeed without one.
          if (!shown) return printPreview(shown);
          VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
              [status](VLVideoEventProtocol& t) { t.onCameraStatusChanged(status); });
          // Read a second time, as the answer above describes the preview before the status
          // reached it.
          auto answer = previewHooks().preview();
          printMeetingTold(before);
          return printPreview(answer);
        }}},
      {"camera-switch",
       {"camera-switch <id> [name]",
        "switches the camera as the Video tile does; prints what the meeting or the service was told",
        [](auto& a) {
          if (a.empty()) return false;
          // Left empty when no name is given, so the hook can tell a missing name from a given
          // one.
          std::optional<std::string> name;
          if (a.size() > 1) {
            name = a[1];
            for (std::size_t i = 2; i < a.size(); ++i) *name += " " + a[i];
          }
          auto meetingBefore = egret_controls::calls().size();
          auto serviceBefore = ps_controls::events().size();
          // The id and name are a script's text, so they are checked before the hook gets them; a
          // word that is not UTF-8 ends the command with the refusal already printed.
          if (!VeltHostProcess::sendable(a)) return false;
          auto switched = previewHooks().switchCamera(a[0], name);
          if (!switched) {
            out() << "  " << switched.refusal() << "\n";
            return false;
          }
          auto meeting = egret_controls::calls();
          // Only the switch itself is of interest, so other calls are dropped here and below. Both
          // lists are searched whichever process this is, and the one not involved prints nothing.
          for (auto i = meetingBefore; i < meeting.size(); ++i)
            if (meeting[i].rfind("SelectCamera", 0) == 0) out() << "  meeting told: " << meeting[i] << "\n";
          auto service = ps_controls::events();
          for (auto i = serviceBefore; i < service.size(); ++i)
            if (service[i].rfind("SetDefaultVideoDevice", 0) == 0) out() << "  service told: " << service[i] << "\n";
          return true;
        }}},
  };
}

// Runs at static initialisation and only builds the table; hooks and stream are first used when a
// command runs.
const bool kRegistered = VeltHostRegisterCommands(2300, commands());

}  // namespace
