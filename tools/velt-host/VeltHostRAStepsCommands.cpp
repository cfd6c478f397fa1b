// velt-host commands for the realistic-avatar flow's appearance step (1)
// and outfit step (6) of the process velt-host plays, shown alone in a plain
// window until the wizard shows them, and
// the host events these steps follow.

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Egret/Controls.h"
#include "Egret/RealisticAvatarControls.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostRAPages.h"
#include "VeltHostRAStepsHost.h"
#include "VeltHostRealisticAvatar.h"
#include "ps/Controls.h"
#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"
#include "ps/RealisticAvatarControls.h"

namespace {

// Plays the host's side of the appearance and outfit steps and prints what those steps show. A
// host fact is matched by its words, sent to the egret or the ps controls depending on which
// process is played, and followed by settling so that its effects have run. Printing takes the
// step's state from the hooks and lays it out as cards for step 1 or as numbered tiles otherwise.
std::ostream& out() { return VeltHostProcess::out(); }
// Picks the side for each host fact: the meeting process uses the egret controls, and any other
// kind falls to the ps controls.
bool isMeeting() { return VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting; }

// strtol reports no error by itself, so the end pointer must reach the terminator: "7" passes,
// "7x" doesn't. An empty word would reach it too and read as 0, hence the separate test.
bool toNumber(const std::string& word, long& value) {
  char* end = nullptr;
  value = std::strtol(word.c_str(), &end, 10);
  return !word.empty() && end && *end == '\0';
}

bool printStep(const velt_testing::Result<velt_testing::RAChooseState>& answer) {
  if (!VeltHostRAPrintRefusal(answer)) return false;
  const auto& a = answer.value();
  out() << "  step " << a.step << " (" << a.copy << " process):\n";
  if (a.step == 1) {
    for (const auto& c : a.cards) {
      out() << "    " << c.name << ":";
      // A hidden card prints nothing more, so its flags and VoiceOver text are left out.
      if (!c.shown) {
        out() << " hidden\n";
        continue;
      }
      out() << (c.enabled ? " enabled" : " disabled");
      // Only the flags that are on are printed, in this fixed order, for example " enabled,
      // selected, focused".
      for (const auto& [flag, on] : {std::pair{"selected", c.selected}, std::pair{"veil", c.veil},
                                     std::pair{"spinner", c.spinner}, std::pair{"focused", c.focused}})
        if (on) out() << ", " << flag;
      out() << "; VoiceOver \"" << c.label << "\" value " << c.value << "\n";
    }
    out() << "  description: ";
    if (a.descriptionShown)
      out() << "\"" << a.description << "\"\n";
    else
      out() << "hidden\n";
    out() << "  Continue " << (a.continueEnabled ? "enabled" : "disabled") << "\n";
  } else {
    // Counts from 1, so the number printed before a tile is the one ra-outfit takes.
    long n = 0;
    for (const auto& e : a.entries) {
      out() << "    " << ++n << " \"" << e.name << "\"";
      for (const auto& [flag, on] :
           {std::pair{"selected", e.selected}, std::pair{"veil", e.veil}, std::pair{"caption", e.caption}})
        if (on) out() << ", " << flag;
      out() << "; position \"" << e.position << "\"\n";
    }
    out() << "  preview: " << a.previewPicture << (a.previewVeil ? ", veil" : "") << "\n"
          << "  Create avatar " << (a.createEnabled ? "enabled" : "disabled") << "\n";
  }
  return true;
}

}  // namespace

// The host's side of the two steps' events: a garment's preview or the
// default style preview ends with a result, the element store changes, the
// photo's upload ends.
bool VeltHostRAStepsHostFact(const std::vector<std::string>& a) {
  long type = 0, index = 0, result = 0;
  // Each branch tests the word count, the keyword and the values before it acts, so words that
  // don't match reach the final else with nothing changed.
  if (a.size() == 4 && a[0] == "garment" && toNumber(a[1], type) && toNumber(a[2], index) && toNumber(a[3], result)) {
    velt_data::Custom3DAvatarElementId id{static_cast<std::int32_t>(type), static_cast<std::int32_t>(index)};
    if (isMeeting())
      egret_controls::finishGarmentPreviewDownload(id, static_cast<std::uint32_t>(result));
    else
      ps_controls::finishGarmentPreviewDownload(id, static_cast<std::uint32_t>(result));
  } else if (a.size() == 2 && a[0] == "style-preview" && toNumber(a[1], result)) {
    if (isMeeting())
      egret_controls::finishStylePreviewDownload(static_cast<std::uint32_t>(result));
    else
      ps_controls::finishStylePreviewDownload(static_cast<std::uint32_t>(result));
  } else if (a.size() == 1 && a[0] == "elements-updated") {
    // The same event takes two routes: a call on the egret protocol's listener, or one on each ps
    // config sink that fireSinks reaches.
    if (isMeeting())
      egret_controls::postRealisticAvatarEvent(
          [](VLRealisticAvatarProtocol& t) { t.onPhotorealisticAvatarElementDataBaseUpdated(); });
    else
      ps_controls::fireSinks<ps::IPSVideoPhotorealisticAvatarConfigSink>(
          [](ps::IPSVideoPhotorealisticAvatarConfigSink& sink) {
            sink.OnPhotorealisticAvatarElementDataBaseUpdated();
          });
  } else if (a.size() == 2 && a[0] == "upload-done" && (a[1] == "yes" || a[1] == "no")) {
    if (isMeeting())
      egret_controls::finishPhotoUpload(a[1] == "yes");
    else
      ps_controls::finishPhotoUpload(a[1] == "yes");
  } else {
    return false;
  }
  // Runs the work the event started before returning, so a state printed afterwards includes its
  // outcome.
  VeltHostSettleEffects();
  return true;
}

// chooseStep() is evaluated first and the settling comes after, so the printed state is the one
// from before any work still waiting has run.
bool VeltHostRAStepsPrint() { return printStep(VeltHostRASettled(VeltHostRAStepsHooks().chooseStep())); }

namespace {

VeltHostCommandList commands() {
  return {
      {"ra-outfit",
       {"ra-outfit <n>", "clicks the outfit step's tile n (from 1)",
        [](auto& a) {
          long n = 0;
          if (a.size() != 1 || !toNumber(a[0], n)) return false;
          // n goes to the hook as typed, from 1 and without a range check here; a refusal from the
          // hook is printed and makes the command false.
          return printStep(VeltHostRASettled(VeltHostRAStepsHooks().pickOutfit(n)));
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(3700, commands());

}  // namespace
