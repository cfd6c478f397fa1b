// velt-host commands for the animal avatars of the effects page: what the
// backend offers, the end of an animal avatar's download, and the section's
// tiles for the page-wide commands.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostAnimalAvatarsHooks.h"
#include "ps/Controls.h"

namespace {

// Drives the animal avatars section in both the meeting and the main application: it fills the
// backends' lists, finishes downloads, and clicks tiles or flips the section's switch through the
// hooks. Acts go through one template that settles the effects, prints a refusal or else reads and
// prints the section again. The same print and click functions are also handed to the effects
// page's shared commands as the part for "Animal avatars".
std::ostream& out() { return VeltHostProcess::out(); }
// Looks the hooks up anew on each call, so no reference is held between commands.
IVeltHostAnimalAvatarsHooks& animals() { return VeltHostProcess::hooks().area<IVeltHostAnimalAvatarsHooks>(); }
// The face-makeup list of animal avatars in a meeting.
constexpr std::int32_t kAnimalList = 5;

// Numbers as the JSON answer printed them ("50.0" for a double).
std::string jsonNumber(double value) { return nlohmann::json(value).dump(); }

// The tile's kind, name and the flags it has, on one line.
void printTile(const velt_testing::AnimalAvatarTile& t) {
  // A selected tile that is downloading and lacks its data prints its kind and quoted name, then:
  // selected downloading data-missing, then what it reads as.
  out() << "    " << t.kind << " \"" << t.name << "\"";
  // The order here is the order of the printed words; a flag that is off prints nothing.
  const std::pair<bool, const char*> flags[] = {{t.selected, "selected"},
                                                {t.effective, "applied"},
                                                {t.lastUsed, "lastUsed"},
                                                {t.downloading, "downloading"},
                                                {t.disabled, "disabled"}};
  for (const auto& [on, flag] : flags)
    if (on) out() << " " << flag;
  if (!t.dataReady) out() << " data-missing";
  // The tip is printed only for a disabled tile that has one, so a tip held by an enabled tile
  // does not show.
  if (t.disabled && !t.tip.empty()) out() << " tip \"" << t.tip << "\"";
  out() << " reads \"" << t.reads << "\"\n";
}

// Turns a refusal into a printed line and false, so callers can return the result directly as the
// command's own.
bool print(const velt_testing::Result<velt_testing::AnimalAvatarsState>& answer) {
  if (!answer) {
    out() << "  " << answer.refusal() << "\n";
    return false;
  }
  const auto& s = answer.value();
  out() << "  Animal avatars " << (s.enabled ? "shown" : "hidden") << ", header ";
  // A header without text is shown by its label instead, and the words "read as" tell the two
  // cases apart in the output.
  if (!s.header.empty())
    out() << "\"" << s.header << "\"";
  else
    out() << "read as \"" << s.headerLabel << "\"";
  // The height goes through jsonNumber because a stream would print 50.0 as 50.
  out() << " " << jsonNumber(s.headerHeight) << " high, keep for all future meetings "
        << (s.keepForAllMeetings ? "on" : "off") << "\n";
  for (const auto& t : s.tiles) printTile(t);
  return true;
}

bool printAnimalAvatars() {
  // The state is read before the effects are settled here, so a caller whose act must show in the
  // print settles first, as actThenPrint and animal-downloaded do.
  auto answer = animals().animalAvatars();
  VeltHostSettleEffects();
  return print(answer);
}

// Acts, then prints the section afresh; an act's refusal is printed instead.
template <class Act>
bool actThenPrint(Act act) {
  // The effects are settled whether or not the act was refused, and before the section is read
  // again.
  auto acted = act(animals());
  VeltHostSettleEffects();
  if (!acted) {
    out() << "  " << acted.refusal() << "\n";
    return false;
  }
  return printAnimalAvatars();
}

bool clickAnimalAvatar(const std::string& name) {
  // A name that cannot be sent fails here, before the hook is reached and without printing the
  // section.
  if (!VeltHostProcess::sendable(name)) return false;
  return actThenPrint([&](IVeltHostAnimalAvatarsHooks& a) { return a.clickAnimal(name); });
}
bool switchAnimalAvatars() {
  return actThenPrint([](IVeltHostAnimalAvatarsHooks& a) { return a.flipAnimalSwitch(); });
}

// Builds the list of command names, each with its usage, help text and handler; a handler's false
// marks the command as failed.
VeltHostCommandList commands() {
  return {
      {"animals-offer",
       {"animals-offer <type:index:name>...", "the animal avatars the backend offers, their data not yet downloaded",
        [](auto& a) {
          // The same offers fill two lists of different item types, one for the meeting and one
          // for the main application. Both are installed only after every word has been read, so
          // one bad offer leaves the earlier lists as they were. With no words both lists become
          // empty.
          std::vector<BskFaceMakeupItem> meeting;
          std::vector<ps::PSAnimal3dAvatarItem> main;
          for (const auto& offer : a) {
            // These are filled by VeltHostReadOffer and used only after it returned true. For
            // example 3:7:Fox gives type 3, index 7 and the name Fox.
            std::int32_t t, i;
            std::string name;
            if (!VeltHostReadOffer(offer, t, i, name)) return false;
            meeting.push_back({t, i, "", name, ""});
            main.push_back({{t, i}, 0, "", 0, name});
          }
          egret_controls::setFaceMakeupItems(kAnimalList, meeting);
          ps_controls::setAnimalAvatars(main);
          return true;
        }}},
      {"animal-downloaded",
       {"animal-downloaded <type> <index> <result>",
        "the backend finished downloading an animal avatar's data (1 done)",
        [](auto& a) {
          long type = 0, index = 0, result = 0;
          // The count is checked first, so the three words are read only when all of them exist.
          if (a.size() != 3 || !velt_host::toInt(a[0], type) || !velt_host::toInt(a[1], index) ||
              !velt_host::toInt(a[2], result))
            return false;
          auto t = static_cast<std::int32_t>(type), i = static_cast<std::int32_t>(index);
          auto r = static_cast<std::int32_t>(result);
          // The process kind decides which backend hears of the finished download: the meeting's
          // list takes type, index and result, the other takes type and index as one key.
          if (VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting)
            egret_controls::finishFaceMakeupDownload(kAnimalList, t, i, r);
          else
            ps_controls::finishAvatarDownload({t, i}, 0, r);
          // Lets the effects of the finished download run before the section is read for printing.
          VeltHostSettleEffects();
          return printAnimalAvatars();
        }}},
  };
}

// Registration happens while the program's globals are initialised; the constant only gives the
// call a place to run.
const bool kRegistered = VeltHostRegisterCommands(3300, commands());

// After the Avatars section.
const bool kSectionPart = VeltHostParts<VeltHostEffectsSectionPart>::add(
    200, {[](const std::string& section) { return section == "Animal avatars"; },
          [](const std::vector<std::string>&, long) { return printAnimalAvatars(); },
          [](const std::string&, const std::string& tile) { return clickAnimalAvatar(tile); }, switchAnimalAvatars});

}  // namespace
