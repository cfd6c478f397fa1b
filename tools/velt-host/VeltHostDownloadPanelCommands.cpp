// velt-host commands for the download prompt panels a page asks for.

#include "AppKit/NSTextField.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLAlertPanel.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostCommand.h"
#include "VeltHostDownloadHost.h"
#include "VeltHostWords.h"

using namespace velt_host_download;

namespace {

// Drives the download prompts through the router's panel manager and prints what each panel holds.
// One command fetches a panel by kind, keeps it in a static slot and starts its download; the
// click and state commands then act on that kept panel. The hand-gesture route looks its panel up
// afresh and records how the component's download is to end before it clicks. The module's manager
// is set up before the router is asked, and a null panel stands both for no panel manager and for
// a panel that is not a VLAlertPanel.
std::shared_ptr<VLAlertPanel> promptPanel(VLDownloadDialogueType kind) {
  manager();
  auto panels = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  return panels ? std::dynamic_pointer_cast<VLAlertPanel>(panels->dialogueForType(kind)) : nullptr;
}

// The panel shown last with download-panel.
std::shared_ptr<VLAlertPanel>& shownPanel() {
  // The slot shares ownership, so a finished or closed panel can still be printed and clicked
  // later. It is empty until a command fills it.
  static std::shared_ptr<VLAlertPanel> panel;
  return panel;
}

const char* yesNo(bool on) { return on ? "yes" : "no"; }

void printPanel(const VLAlertPanel& panel);

// The hand-gesture component's prompt a meeting panel put on screen ends as
// the user or the download decides.
bool endHandGesturePrompt(const std::string& how) {
  constexpr VLDownloadDialogueType kHandGesturePrompt = 16;
  auto panel = promptPanel(kHandGesturePrompt);
  auto presence = componentPresence();
  // A panel can be found for the kind without being on screen, so visibility is tested as well.
  if (!panel || !panel->isVisible() || !presence) {
    out() << "  no hand-gesture prompt is shown\n";
    return false;
  }
  // The outcome has to be in place before the click, because ComponentPresence looks it up when
  // the download is requested and erases it on use. It takes effect while the component is marked
  // missing; otherwise the request goes to the real manager. A cancel records nothing.
  if (how != "cancel")
    presence->outcomes[VLDownloadTypePinhole] = how == "success" ? VLDownloadResultSucceeded : VLDownloadResultFailed;
  auto button = std::dynamic_pointer_cast<NSButton>(panel->viewWithIdentifier(
      how == "cancel" ? "kDownloadDialogueCancelButtonId" : "kDownloadDialogueDownloadButtonId"));
  if (!button) {
    out() << "  the prompt has no " << (how == "cancel" ? "cancel" : "download") << " button\n";
    return false;
  }
  // The main loop is drained before printing, so the panel is shown after the work that the click
  // queued there.
  button->performClick();
  NSRunLoop::mainRunLoop().runUntilIdle();
  printPanel(*panel);
  return true;
}

// A progress bar or error label the panel lacks gets no line, while one that exists but is hidden
// is printed as hidden.
void printPanel(const VLAlertPanel& panel) {
  out() << "  panel: visible " << yesNo(panel.isVisible()) << ", sheet " << yesNo(panel.isSheet()) << ", title \""
        << panel.titleText() << "\", message \"" << panel.messageText() << "\", information \""
        << (panel.attributedInfomationText() ? panel.attributedInfomationText()->string() : "") << "\"\n";
  if (auto bar = panel.viewWithIdentifier("kDownloadDialogueIndicatorId"))
    out() << "  progress: " << (bar->isHidden() ? "hidden" : "shown") << " " << bar->describeTree();
  if (auto error = std::dynamic_pointer_cast<NSTextField>(panel.viewWithIdentifier("kDownloadDialogueErrorLabelId")))
    out() << "  error: " << (error->isHidden() ? "hidden" : "shown") << " \"" << error->stringValue() << "\"\n";
  for (const auto& button : panel.buttons())
    out() << "  button \"" << button->title() << "\"" << (button->isEnabled() ? "" : " disabled") << "\n";
}

VeltHostCommandList commands() {
  return {
      {"download-panel",
       {"download-panel <kind|success|failure|cancel>",
        "a page asks for the prompt panel of that kind; prints it and how it finished. Or the hand-gesture "
        "prompt on screen (kind 16) ends so: a download that succeeds or fails, or the user cancels",
        [](auto& a) {
          // The three outcome words are tested before the number is parsed, so "cancel" ends the
          // prompt on screen while "16" asks for a panel of that kind.
          if (a.size() == 1 && (a[0] == "success" || a[0] == "failure" || a[0] == "cancel"))
            return endHandGesturePrompt(a[0]);
          long kind = 0;
          if (a.size() != 1 || !velt_host::toInt(a[0], kind) || kind < 0) return false;
          auto panel = promptPanel(static_cast<VLDownloadDialogueType>(kind));
          // Casting a null panel gives null again, so the one test below covers both a missing
          // panel and one without the download protocol.
          auto prompt = std::dynamic_pointer_cast<VLDownloadPanelProtocol>(panel);
          if (!prompt) {
            out() << "  no prompt panel of kind " << kind << "\n";
            return false;
          }
          shownPanel() = panel;
          // The completion captures nothing, so it may run after this handler has returned, for
          // instance during a later click.
          prompt->downloadWithProgress(nullptr, [](VLDownloadResult result, NSErrorPtr error) {
            out() << "  prompt finished: result " << result;
            if (error) out() << " (" << error->localizedDescription() << ")";
            out() << std::endl;
          });
          printPanel(*panel);
          return true;
        }}},
      {"download-panel-click",
       {"download-panel-click <download|cancel>", "clicks a button of the prompt panel and prints it",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "download" && a[0] != "cancel")) return false;
          auto panel = shownPanel();
          if (!panel) {
            out() << "  no prompt panel was shown\n";
            return false;
          }
          auto id = a[0] == "download" ? "kDownloadDialogueDownloadButtonId" : "kDownloadDialogueCancelButtonId";
          auto button = std::dynamic_pointer_cast<NSButton>(panel->viewWithIdentifier(id));
          // An absent or hidden button is reported as not shown; one that is visible but off is
          // reported as disabled.
          if (!button || button->isHidden() || !button->isEnabled()) {
            out() << "  the panel's " << a[0] << " button is "
                  << (button && !button->isHidden() ? "disabled" : "not shown") << "\n";
            return false;
          }
          button->performClick();
          printPanel(*panel);
          return true;
        }}},
      {"download-panel-state",
       {"download-panel-state [kind]", "prints the prompt panel shown last, or the one of that kind a page showed",
        [](auto& a) {
          long kind = 0;
          if (a.size() > 1 || (a.size() == 1 && (!velt_host::toInt(a[0], kind) || kind < 0))) return false;
          // Naming a kind replaces the kept panel, even with null when there is none, so a later
          // download-panel-click acts on this one.
          if (a.size() == 1) shownPanel() = promptPanel(static_cast<VLDownloadDialogueType>(kind));
          if (!shownPanel()) {
            out() << "  no prompt panel was shown\n";
            return false;
          }
          printPanel(*shownPanel());
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(1600, commands());

}  // namespace
