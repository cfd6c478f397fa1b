// velt-host commands for the realistic-avatar creation flow of the process
// velt-host plays: print it, close it, play a page's report or the
// service's result, and show one step's page alone.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostRAPages.h"
#include "VeltHostRealisticAvatar.h"
#include "VeltHostWords.h"

namespace {

using velt_testing::RAFlowShown;
using velt_testing::RAHandOver;
using velt_testing::Result;

std::ostream& out() { return VeltHostProcess::out(); }
IVeltHostRealisticAvatarHooks& hooks() { return VeltHostRAHooks(); }

// The size is printed only together with a format, and a missing size leaves that place blank. A
// file that is gone still prints its name.
void printFile(const velt_testing::RAPhotoFile& file) {
  out() << file.name << (file.exists ? "" : " (gone)");
  if (file.format) out() << ", " << *file.format << " " << file.size.value_or("");
}

// Having no flow is a normal state and not an error: it prints one line, with the last photo if
// one is known, and returns true. This shows whether a closed flow left its photo file behind.
bool printFlow(const RAFlowShown& shown) {
  if (!shown.flow) {
    out() << "  no creation flow";
    if (const auto& last = shown.lastPhoto)
      out() << "; its last photo " << last->name << (last->exists ? "" : " (gone)");
    out() << "\n";
    return true;
  }
  const auto& f = *shown.flow;
  out() << "  " << f.className << " (" << f.copy << " process): step " << f.step << ", \"" << f.title
        << "\", bar stage " << f.barIndex << " state " << f.barState << (f.barHidden ? " hidden" : "") << "\n  page "
        << f.page << ", style " << f.style << "\n  photo ";
  if (f.photo)
    printFile(*f.photo);
  else
    out() << "none";
  out() << "\n  generated " << f.generatedType << "/" << f.generatedIndex << ", failed from step " << f.failedFromStep
        << "\n  service calls:";
  if (f.calls.empty()) out() << " none";
  out() << "\n";
  for (const auto& c : f.calls) out() << "    " << c << "\n";
  return true;
}

// Declared ahead because VeltHostRAFlowGenerated below needs it. That function is called from
// another unit and so must stand outside the unnamed namespace, while the definition follows in
// the reopened namespace, which is the same one within this unit.
bool printAll();

// A word that doesn't start with a number reads as 0.
std::int32_t number(const std::string& word) {
  return static_cast<std::int32_t>(std::strtol(word.c_str(), nullptr, 10));
}

}  // namespace

// Takes the whole word list including the leading "generated". Two words give a result for the
// flow's own id, four add a type and an index, and three are rejected because half an id is no id.
// "generated 0 2 5" passes the result 0 and the id 2/5.
bool VeltHostRAFlowGenerated(const std::vector<std::string>& a) {
  if (a.size() != 2 && a.size() != 4) return false;
  std::optional<std::pair<std::int32_t, std::int32_t>> id;
  if (a.size() == 4) id = {number(a[2]), number(a[3])};
  // The number passes through a signed 32-bit value first, so "-1" arrives as 4294967295.
  auto result = static_cast<std::uint32_t>(number(a[1]));
  return VeltHostRAPrintRefusal(VeltHostRASettled(hooks().generated(result, id))) && printAll();
}

namespace {

// Which file knows a page: by its class, or the step of one shown alone.
enum class Kind { None, Steps, Photo, Verify, Pages };
// Looks for a part of the class name, so a prefix or module name around it doesn't matter. Any
// other non-empty name counts as Pages. A new page with a printout of its own therefore needs a
// test here, or it will be printed and clicked as one of those.
Kind kindOfClass(const std::string& name) {
  if (name.empty()) return Kind::None;
  if (name.find("ChooseAvatar") != std::string::npos || name.find("ChooseOutfit") != std::string::npos)
    return Kind::Steps;
  if (name.find("UploadPhoto") != std::string::npos) return Kind::Photo;
  if (name.find("VerifyIdentity") != std::string::npos) return Kind::Verify;
  return Kind::Pages;
}
// Also serves as the validity test for ra-page: 0 and everything above 9 give None. This mapping
// and kindOfClass must agree, or a page would be handled differently alone than inside the flow.
Kind kindOfStep(std::uint64_t step) {
  switch (step) {
    case 1:
    case 6:
      return Kind::Steps;
    case 2:
      return Kind::Photo;
    case 5:
      return Kind::Verify;
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
      return Kind::Pages;
    default:
      return Kind::None;
  }
}
// The page ra-page shows alone.
Kind aloneKind(const RAFlowShown& shown) { return shown.alone ? kindOfStep(shown.alone->step) : Kind::None; }

// The page on screen: the wizard's, else the one shown alone.
Kind shownKind(const RAFlowShown& shown) {
  // A shown flow decides alone, even when its page name is empty; the page shown alone is not
  // consulted in that case.
  if (shown.flow) return kindOfClass(shown.flow->page);
  return aloneKind(shown);
}

// None returns true, so a flow without a page still counts as printed.
bool printPage(Kind kind) {
  switch (kind) {
    case Kind::Steps:
      return VeltHostRAStepsPrint();
    case Kind::Photo:
      return VeltHostRAPhotoPrint();
    case Kind::Verify:
      return VeltHostRAVerifyPrint();
    case Kind::Pages:
      return VeltHostRAPagesPrint();
    case Kind::None:
      return true;
  }
  // Reached only for a value outside the enumerators.
  return true;
}

// The wizard, then the page it shows in that page's own printout.
bool printAll(bool open) {
  // open is passed straight to the hook, and only "ra open" sets it. All later prints ask with
  // false.
  auto answer = VeltHostRASettled(hooks().flow(open));
  if (!VeltHostRAPrintRefusal(answer)) return false;
  const auto& shown = answer.value();
  // A page shown alone prints alone, then what it reported to its recorder.
  if (!shown.flow && aloneKind(shown) != Kind::None) {
    if (!printPage(aloneKind(shown))) return false;
    out() << "  reported:";
    if (shown.alone->reported.empty()) out() << " nothing";
    for (const auto& r : shown.alone->reported) out() << " " << r << ";";
    out() << "\n";
    return true;
  }
  if (!printFlow(shown)) return false;
  return printPage(shownKind(shown));
}
// A separate overload and not a default argument, because the earlier declaration without
// parameters has to find its own definition.
bool printAll() { return printAll(false); }

// Acts, lets what it started run, then prints the flow and its page.
bool act(const Result<>& acted) { return VeltHostRAPrintRefusal(VeltHostRASettled(acted)) && printAll(); }

// The flow and the page alone as they are now; neither when the hook refuses.
RAFlowShown shownNow() {
  // Asks with false, so looking at the state before a click or key doesn't request a new flow. A
  // refusal prints nothing here and turns into an empty state, which click then reports as nothing
  // shown.
  auto answer = VeltHostRASettled(hooks().flow(false));
  return answer ? answer.value() : RAFlowShown{};
}

// The state is fetched first, since the same control name may exist on several pages and the page
// on screen decides which hook gets it. "Continue" goes to clickChoose on step 1 and to
// clickResult on step 4.
bool click(const std::string& name) {
  auto shown = shownNow();
  auto& steps = VeltHostRAStepsHooks();
  bool acted = false;
  // Only a shown flow takes "Close" as its own button. With a page alone the name goes on to that
  // page's hook like any other control.
  if (name == "Close" && shown.flow) {
    acted = VeltHostRAPrintRefusal(VeltHostRASettled(hooks().closeFlow()));
  } else {
    switch (shownKind(shown)) {
      case Kind::Steps:
        acted = VeltHostRAPrintRefusal(VeltHostRASettled(steps.clickChoose(name)));
        break;
      case Kind::Photo:
        acted = VeltHostRAPrintRefusal(VeltHostRASettled(steps.clickPhoto(name)));
        break;
      case Kind::Verify:
        acted = VeltHostRAPrintRefusal(VeltHostRASettled(steps.clickVerify(name)));
        break;
      case Kind::Pages:
        acted = VeltHostRAPrintRefusal(VeltHostRASettled(steps.clickResult(name)));
        break;
      case Kind::None:
        out() << "  no creation flow or page is shown\n";
        return false;
    }
  }
  // Prints only after an accepted click. The print fetches the state anew, because the click may
  // have moved the flow to another page.
  return acted && printAll();
}

// Escape goes to the flow's window only while a flow is shown. Every other key, and Escape for a
// page shown alone, goes to chooseKey.
bool key(const std::string& name) {
  auto shown = shownNow();
  bool sent = name == "escape" && shown.flow
                  ? VeltHostRAPrintRefusal(VeltHostRASettled(hooks().flowEscape()))
                  : VeltHostRAPrintRefusal(VeltHostRASettled(VeltHostRAStepsHooks().chooseKey(name)));
  return sent && printAll();
}

// "<w>x<h>" or "none".
bool photoSize(const std::string& word, RAHandOver& inputs) {
  // Accepted without touching inputs.photoSize, so "none" leaves the size as the caller had it.
  if (word == "none") return true;
  auto x = word.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  // In "600x400" the first number has to end exactly at the x, so "60a0x400" is rejected because
  // its number stops at the a. The height is read from just behind the x. Text without a number
  // there gives 0 and fails the test for positive sizes.
  double w = std::strtod(word.c_str(), &end), h = std::strtod(word.c_str() + x + 1, nullptr);
  if (end != word.c_str() + x || w <= 0 || h <= 0) return false;
  inputs.photoSize = {w, h};
  return true;
}

// What the flow would hand a page: [taken|uploaded] <WxH|none> [text...|nil]
// for steps 3, 4 and 9, [realistic|stylized] [photo file] for step 6.
bool handOver(std::uint64_t step, const std::vector<std::string>& a, RAHandOver& inputs) {
  // Index of the size word: 0 when the words start with it, 1 after a leading "taken" or
  // "uploaded". For "uploaded 600x400 Too dark" it ends at 1, and the text is built from index 2
  // on.
  std::size_t at = 0;
  if (step == 6) {
    if (a.size() > 2) return false;
    if (!a.empty()) {
      if (a[0] != "realistic" && a[0] != "stylized") return false;
      inputs.style = a[0] == "stylized" ? 1 : 0;
    }
    if (a.size() > 1) inputs.photoFile = a[1];
    return true;
  }
  // No words are fine for each step and leave inputs at their defaults. Only words given to a step
  // that takes none are rejected, on the next line.
  if (a.empty()) return true;
  if (step != 3 && step != 4 && step != 9) return false;
  // The increment happens while the word is compared, which moves at to the size word. Without
  // either word uploaded keeps its default.
  if (a[0] == "taken" || a[0] == "uploaded") inputs.uploaded = a[at++] == "uploaded";
  // Once any word is given the size is required, so "taken" alone fails here.
  if (at >= a.size() || !photoSize(a[at], inputs)) return false;
  // A lone nil means no message. With more words behind it, nil is part of the text: "none nil"
  // leaves the text unset, "none nil value" sends "nil value".
  if (a.size() > at + 1 && !(a.size() == at + 2 && a[at + 1] == "nil")) {
    std::string text;
    for (std::size_t i = at + 1; i < a.size(); ++i) text += (i > at + 1 ? " " : "") + a[i];
    inputs.text = text;
  }
  return true;
}

// One step's page alone, a recorder in the flow's place.
bool page(const std::vector<std::string>& a) {
  if (a.empty()) return false;
  // Step 0 stands for "no page" in the hook's call. It can't be reached by number, because the
  // check below rejects 0.
  if (a.size() == 1 && a[0] == "close") return act(hooks().showStepAlone(0, {}));
  long step = 0;
  if (!velt_host::toInt(a[0], step) || step < 0 || kindOfStep(static_cast<std::uint64_t>(step)) == Kind::None) {
    out() << "  no step " << a[0] << " (1 to 9)\n";
    return false;
  }
  RAHandOver inputs;
  auto n = static_cast<std::uint64_t>(step);
  // The step word is cut off, since handOver counts its positions from the first word after it.
  if (!handOver(n, std::vector<std::string>(a.begin() + 1, a.end()), inputs)) return false;
  if (!VeltHostProcess::sendable(a)) return false;
  return act(hooks().showStepAlone(n, inputs));
}

// Hands the page shown alone what the flow would.
bool set(const std::vector<std::string>& a) {
  // The step comes from the page on screen and not from the user, so the words are read by the
  // rules of whichever page is shown alone.
  auto shown = shownNow();
  if (!shown.alone) {
    out() << "  no page is shown alone (ra-page <step>)\n";
    return false;
  }
  RAHandOver inputs;
  // handOver accepts an empty list, which suits opening a page with defaults, but here there would
  // be nothing to hand over, so it is rejected.
  if (!handOver(shown.alone->step, a, inputs) || a.empty()) return false;
  if (!VeltHostProcess::sendable(a)) return false;
  return act(hooks().handToAlone(inputs));
}

VeltHostCommandList commands() {
  return {
      {"ra",
       {"ra [open | width <points>]",
        "the realistic-avatar creation flow shown in this process (step, title, bar, page, the saved photo, the "
        "generated id, the service calls) and the page it shows, or the page ra-page shows alone; open shows a flow "
        "in a window of its own when none is shown; width makes the window of a page of steps 3, 4, 7, 8 or 9 that "
        "wide",
        [](auto& a) {
          if (a.size() == 2 && a[0] == "width") return VeltHostRAPagesWidth(std::atof(a[1].c_str()));
          if (a.size() > 1 || (a.size() == 1 && a[0] != "open")) return false;
          // At this point the list is either empty or just "open", so being non-empty is enough to
          // mean open.
          return printAll(!a.empty());
        }}},
      {"ra-click",
       {"ra-click <Close | control>",
        "clicks the flow's close button, or a control of the page shown by its name: Realistic, Stylized, Cartoon, "
        "Continue (1); camera, settings, Upload photo, Take photo (2); Try again (3, 9); Back, Continue (4); Start, "
        "Back, Continue, Try again (5); Create avatar (6); Apply (7, 8); then prints as ra does",
        [](auto& a) { return !a.empty() && VeltHostProcess::sendable(a) && click(velt_host::joinedName(a)); }}},
      {"ra-key",
       {"ra-key <escape|left|right|up|down|tab>",
        "Escape in the flow's window, or a key in the window of the page shown; then prints as ra does",
        [](auto& a) { return a.size() == 1 && VeltHostProcess::sendable(a) && key(a[0]); }}},
      {"ra-report",
       {"ra-report <callback> [image file|-] [message...]",
        "plays a page's report to the flow (uploadPhotoViewControllerDidTakePhoto, "
        "photoPreviewViewControllerDidContinue, chooseOutfitViewControllerDidConfirmWithOutfitModel (Use Photo), "
        "readyViewControllerDidSave, ...), with the photo read from the file",
        [](auto& a) {
          if (a.empty() || !VeltHostProcess::sendable(a)) return false;
          // A dash holds the image's place so that a message can follow without a photo: "- Too
          // dark" gives an empty image and the message "Too dark".
          std::string image = a.size() > 1 && a[1] != "-" ? a[1] : std::string();
          std::string message;
          for (std::size_t i = 2; i < a.size(); ++i) message += (i > 2 ? " " : "") + a[i];
          return act(hooks().report(a[0], image, message));
        }}},
      {"ra-page",
       {"ra-page <1 | 2 | 5 | 7 | 8 | 6 [realistic|stylized] [photo file] | 3|4|9 [[taken|uploaded] <WxH|none> "
        "[text...|nil]] | close>",
        "shows one step's page alone in a window, a recorder in the flow's place, handed what the flow would (step "
        "6 the style and the photo; 3, 4 and 9 a photo and a message), and prints it and what it reported; close "
        "takes it away as the flow does",
        [](auto& a) { return page(a); }}},
      {"ra-set",
       {"ra-set [taken|uploaded] <WxH|none> [text...|nil] | [realistic|stylized] [photo file]",
        "hands the page ra-page shows alone what the flow would: a taken or uploaded photo (4), the refused photo "
        "and its message (3), the failure message (9), the style and photo (6)",
        [](auto& a) { return set(a); }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(3600, commands());

}  // namespace
