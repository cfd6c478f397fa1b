// velt-host commands for a meeting's own Audio settings page: the meeting
// builds the page's panel and reports the page entered or left, so the
// page's controls raise their events as from a meeting.

#include <memory>
#include <ostream>

#include "Curlew/SettingPanelAudio.h"
#include "VeltHostAudio.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "hooks/IVeltHostAudioPageHooks.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

// The panel lives while the page is open, as the meeting's view holds it.
std::shared_ptr<vui::Node>& meetingPanel() {
  static auto* panel = new std::shared_ptr<vui::Node>();
  return *panel;
}

VeltHostCommandList commands() {
  return {
      {"meeting-page",
       {"meeting-page <open|close>", "a meeting opens or closes its own Audio settings page",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "open" && a[0] != "close")) return false;
          bool open = a[0] == "open";
          if (open && meetingPanel()) {
            out() << "  the meeting's Audio page is already open\n";
            return false;
          }
          if (open) meetingPanel() = SettingPanelAudio(false).Build();
          velt_host::startAudioRecords();
          auto done = VeltHostProcess::hooks().area<IVeltHostAudioPageHooks>().meetingPage(open);
          if (!open) meetingPanel().reset();
          if (!done) {
            out() << "  " << done.refusal() << "\n";
            return false;
          }
          return velt_host::printAudioRecords();
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(700, commands());

}  // namespace
