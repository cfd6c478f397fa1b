// velt-host commands for smart-recognition enrolment on the My Account page
// and the unified web views: the section's alert, dialog and page, the
// meeting's status commands, the camera's authorisation and what the
// recognition page and its engine do. Cookie values print as lengths only.

#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "App/AccountHostControls.h"
#include "Avocet/VLUnifyWebViewService.h"
#include "Foundation/NSRunLoop.h"
#include "Starling/AVCaptureDevice+VLAuthorization.h"
#include "Starling/Controls.h"
#include "VeltHostAlertCommands.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWebNavCommand.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostAccountHooks.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostAccountHooks& account() { return VeltHostProcess::hooks().area<IVeltHostAccountHooks>(); }

const char* yesNo(bool on) { return on ? "yes" : "no"; }

// The section's alert, dialog, page and flags.
bool printEnrolment() {
  // A refusal is the only way this returns false. A missing alert is printed as "none", while a
  // missing dialog or page leaves no line at all.
  auto answer = account().enrolment();
  if (!answer) {
    out() << "  " << answer.refusal() << "\n";
    return false;
  }
  const auto& e = answer.value();
  if (const auto& a = e.alert) {
    out() << "  alert: \"" << a->title << "\" \"" << a->information << "\", label \"" << a->label << "\"\n";
    for (const auto& b : a->buttons) out() << "    [" << b << "]\n";
  } else {
    out() << "  alert: none\n";
  }
  if (e.dialog) out() << "  voice-print dialog: state " << e.dialog->state << ", label \"" << e.dialog->label << "\"\n";
  // Ready is tested before loading, so a page with both flags set prints as "loaded"; "not ready"
  // means that neither is set.
  if (const auto& w = e.webPage)
    out() << "  recognition page: " << w->url << ", "
          << (w->ready     ? "loaded"
              : w->loading ? "loading"
                           : "not ready")
          << ", " << w->width << " x " << w->height << "\n";
  out() << "  flags: voice print " << yesNo(e.flags.voicePrint) << ", reuse own voice "
        << yesNo(e.flags.reuseSmartVoice) << ", create new " << yesNo(e.flags.createNewVoiceReuse) << "\n";
  return true;
}

// Having no web views is a normal answer, so this returns true in that case too.
bool printWebPages() {
  const auto& webViews = VLUnifyWebViewService::shareInstance()->webViewsForTesting();
  if (webViews.empty()) out() << "  no web views\n";
  for (const auto& w : webViews) {
    const auto& c = *w->configuration();
    out() << "  web view " << w->webViewInstanceID() << ": type " << c.webViewType << ", module " << c.moduleType
          << ", \"" << c.instanceName << "\"" << (c.enableMediaDevices ? ", media devices" : "")
          << (c.enableFullScreen ? ", full screen" : "") << (c.tabFocusesLinks ? ", tab to links" : "") << "\n";
    out() << "    url " << (w->getUrl().empty() ? "(none)" : w->getUrl()) << ", "
          << (w->isLoading() ? "loading" : "idle") << ", " << w->navigations().size() << " navigation(s)";
    // Only the latest error page is shown: after three of them, the third one's type and code are
    // printed. The emptiness test must come first, because back() needs at least one element.
    if (!w->errorPages().empty())
      out() << ", error page " << w->errorPages().back().pageType << " (code " << w->errorPages().back().errorCode
            << ")";
    out() << "\n";
    for (const auto& cookie : w->cookies())
      out() << "    cookie " << cookie.name << " on \"" << cookie.domain << "\" path " << cookie.path << ", value "
            << cookie.value.size() << " characters" << (cookie.httpOnly ? ", HTTP only" : "")
            << (cookie.strictSameSite ? ", strict" : "") << "\n";
  }
  return true;
}

// Drains the main queue only; unlike the device lists' settle, it does not wait for the pool.
void settle() { NSRunLoop::mainRunLoop().runUntilIdle(); }

// The section's alert; NO when none is up.
bool answerAccountEnrolmentAlert(const std::string& title) {
  // True means that the title was dealt with here, even if it could not be sent or was refused.
  if (!VeltHostProcess::sendable(title)) return true;
  auto answer = account().answerEnrolmentAlert(title);
  // This tests the optional, so it asks whether an alert was up at all. The next test looks at the
  // result inside it, which tells whether that alert took the title.
  if (!answer) return false;
  if (!*answer) {
    out() << "  " << answer->refusal() << "\n";
    return true;
  }
  settle();
  printEnrolment();
  return true;
}

// The web-nav verbs of a unified web view.
bool isUnifyWebNav(const std::vector<std::string>& a) {
  if (a.empty()) return false;
  // Claims a command by its first word, before the remaining words are checked. A bare "finish"
  // without an address is not claimed, so it stays free for another handler; "crash now" is
  // claimed and then fails in unifyWebNav.
  return a[0] == "message" || a[0] == "crash" || a[0] == "permission" || (a[0] == "finish" && a.size() >= 2);
}

bool unifyWebNav(const std::vector<std::string>& a) {
  // Each verb acts on the newest web view only. Without one the command fails, since isUnifyWebNav
  // has already claimed it.
  auto web = VLUnifyWebViewService::shareInstance()->newestWebViewForTesting();
  if (!web) {
    out() << "  no unified web view\n";
    return false;
  }
  if (a[0] == "finish") {
    // Defaults for the words left out: "finish <address>" alone reports error 0 and HTTP status
    // 200, and "finish <address> 0 404" reports a page that was reached but not found.
    long error = 0, http = 200;
    // Each size test guards the index after it, so a missing word is never read. Too many words or
    // a bad number fail before the web view is touched.
    if (a.size() > 4 || (a.size() > 2 && !velt_host::toInt(a[2], error)) ||
        (a.size() > 3 && !velt_host::toInt(a[3], http)))
      return false;
    web->finishNavigationForTesting(a[1], static_cast<std::int32_t>(error), static_cast<std::int32_t>(http));
  } else if (a[0] == "message") {
    // The text runs to --from, if any, so it may hold spaces.
    std::string text;
    // Stays empty without --from, so the receiver can tell that no sender was named.
    std::optional<std::string> from;
    std::size_t i = 1;
    // Starts after the verb and joins the words with single spaces. For "message a b --from x" the
    // text becomes "a b" and i stops at 3, the index of --from.
    for (; i < a.size() && a[i] != "--from"; ++i) text += (i > 1 ? " " : "") + a[i];
    if (i < a.size()) {
      // Exactly one word must follow --from. In the example above 3 + 2 equals the 5 words given;
      // with none or two after it, the command fails and nothing is delivered.
      if (i + 2 != a.size()) return false;
      from = a[i + 1];
    }
    // A page placed by its owner hears script messages; the others, web messages.
    auto answer = web->instanceDelegate() ? web->deliverScriptMessageForTesting("page", text, from)
                                          : web->deliverWebMessageForTesting(text, from);
    // Three outcomes: an empty answer means that nothing listened, while true and false are the
    // listener's own verdict.
    out() << "  page message " << (answer ? (*answer ? "handled" : "refused") : "unheard") << "\n";
  } else if (a[0] == "crash") {
    if (a.size() != 1) return false;
    web->crashEngineForTesting(1);
  } else {
    // Only "permission" can reach this branch, because isUnifyWebNav lets just four verbs through.
    // The camera is the one device accepted.
    if (a.size() != 2 || a[1] != "camera") return false;
    auto answer = web->requestPermissionForTesting(2);
    // Only state 1 counts as granted; every other state that comes back prints as "denied".
    out() << "  camera " << (!answer ? "unanswered" : answer->permissionState == 1 ? "granted" : "denied") << "\n";
  }
  settle();
  printWebPages();
  return true;
}

VeltHostCommandList commands() {
  return {
      {"enrolment",
       {"enrolment", "prints the smart-recognition section's alert, voice-print dialog, page and flags",
        [](auto& a) { return a.empty() && printEnrolment(); }}},
      {"web-pages",
       {"web-pages", "prints every unified web view: configuration, address, state, cookies",
        [](auto& a) { return a.empty() && printWebPages(); }}},
      {"camera-auth",
       {"camera-auth <authorised|denied|undetermined>", "the system's camera authorisation",
        [](auto& a) {
          if (a.size() != 1) return false;
          // Left unset on purpose of the branches below: each known word gives it a value, and an
          // unknown word returns before it is read.
          long status;
          if (a[0] == "authorised")
            status = AVAuthorizationStatusAuthorized;
          else if (a[0] == "denied")
            status = AVAuthorizationStatusDenied;
          else if (a[0] == "undetermined")
            status = AVAuthorizationStatusNotDetermined;
          else
            return false;
          starling_controls::setAuthorizationStatus(AVMediaTypeVideo, status);
          return true;
        }}},
      {"camera-answer",
       {"camera-answer <yes|no>", "the user answers the system's camera prompt",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return false;
          // Prints how many waiting prompts took the answer. The section is not printed here; the
          // enrolment command shows its state.
          out() << "  prompts answered: " << starling_controls::answerAccessRequests(AVMediaTypeVideo, a[0] == "yes")
                << "\n";
          return true;
        }}},
      {"conf-status",
       {"conf-status <cmd> <param>", "the meeting reports a status command from its own thread",
        [](auto& a) {
          long cmd, param;
          // Both numbers are unset until their toInt succeeds, and the chain of tests stops at the
          // first failure, so neither is used unread.
          if (a.size() != 2 || !velt_host::toInt(a[0], cmd) || !velt_host::toInt(a[1], param)) return false;
          std::vector<bool> answers;
          // The thread is joined at once, so answers is complete before it is read below and the
          // locals captured by reference outlive their use. Work that the report queues for the
          // main queue runs in settle, after the join.
          std::thread([&] {
            answers =
                app_controls::postConfStatusChanged(static_cast<std::int32_t>(cmd), static_cast<std::int32_t>(param));
          }).join();
          settle();
          out() << "  answers:";
          // Prints one word for each answer in the order returned; with no answers, the line ends
          // after its label.
          for (bool answer : answers) out() << " " << yesNo(answer);
          out() << "\n";
          printEnrolment();
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(4600, commands());

// After the effects' alerts.
const bool kAlertPart = VeltHostParts<VeltHostAlertPart>::add(
    500,
    {{}, [](const std::string& title) { return VeltHostPartActedOrNone(answerAccountEnrolmentAlert(title)); }, {}});

// With an address, a message, a crash or a permission: the newest unified web view.
const bool kWebNavPart = VeltHostParts<VeltHostWebNavPart>::add(
    100, {[](const std::vector<std::string>& words) {
      // An empty optional passes the words on to other handlers, while false from unifyWebNav
      // means they were meant for this one and failed.
      return isUnifyWebNav(words) ? std::optional<bool>(unifyWebNav(words)) : std::nullopt;
    }});

}  // namespace
