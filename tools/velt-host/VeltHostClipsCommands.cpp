// velt-host commands for the clips web view, velt-host playing the clips
// feature that owns it: loads, replies, downloads the page starts, its
// context menu and whether the client keeps logs. Requests print without
// their parameters.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Avocet/VLUnifyWebViewService.h"
#include "Merlin/VLLogger.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostClipsHooks.h"

namespace {
// A web view counts as the clips page when its configuration carries this module type;
// clipsWebView compares against nothing else.
constexpr std::int64_t kClipsModuleType = 12;

std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostClipsHooks& clips() { return VeltHostProcess::hooks().area<IVeltHostClipsHooks>(); }

const char* yesNo(bool on) { return on ? "yes" : "no"; }

// Puts one space between the words from index from onwards, so JSON that arrived as several words
// is one text again: with from 1, the words 7, {"a": and 1} give {"a": 1}. An index past the end
// gives an empty text.
std::string joined(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
  return text;
}

// The newest web view of the clips module.
std::shared_ptr<VLSimulatedUnifyWebView> clipsWebView() {
  const auto& all = VLUnifyWebViewService::shareInstance()->webViewsForTesting();
  // Searching from the back makes the last matching entry win when several clips web views exist.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->configuration()->moduleType == kClipsModuleType) return *it;
  return nullptr;
}

// Prints a refusal itself before it answers false, so the runner does not take the failure for
// wrong words and print the usage. The page and its requests come from the hook's answer, the web
// view's lines from the service; with no clips web view yet those lines are left out and the
// answer is still true.
bool printClips(const IVeltHostClipsHooks::Answer& answer) {
  if (!answer) {
    out() << "  " << answer.refusal() << "\n";
    return false;
  }
  const auto& c = answer.value();
  out() << "  clips page " << c.current.value_or("(none)") << ", blank " << yesNo(c.blank) << "\n";
  for (const auto& r : c.requests)
    out() << "  request " << r.function << " jsCallId " << r.jsCallId.value_or("(none)") << ", params "
          << yesNo(r.params) << ", " << (r.handled ? "handled" : "passed on") << "\n";
  if (auto web = clipsWebView()) {
    const auto& conf = *web->configuration();
    out() << "  web view type " << conf.webViewType << ", \"" << conf.processDisplayName << "\", "
          << web->navigations().size() << " navigation(s), " << (web->isLoading() ? "loading" : "idle") << "\n";
    for (const auto& script : web->scripts()) out() << "  script: " << script << "\n";
  }
  return true;
}

// Prints the hint here so that a command can answer false on null without its usage being printed
// as well.
std::shared_ptr<VLSimulatedUnifyWebView> clipsWebViewOrSay() {
  auto web = clipsWebView();
  if (!web) out() << "  no clips web view (clips-open <url>)\n";
  return web;
}
VeltHostCommandList commands() {
  return {
      {"clips",
       {"clips", "prints the clips page, the requests its owner heard since and the scripts it ran",
        [](auto& a) { return a.empty() && printClips(clips().requests()); }}},
      {"clips-open",
       {"clips-open <url> [<name>...]", "the clips owner loads the address and handles the request names",
        [](auto& a) {
          // Nothing has been printed at this point, so false makes the runner show the usage.
          if (a.empty()) return false;
          // The words are checked before the hook sees them. The first is the address and the
          // rest, possibly none, are the request names.
          return VeltHostProcess::sendable(a) &&
                 printClips(clips().open(a[0], std::vector<std::string>(a.begin() + 1, a.end())));
        }}},
      {"clips-reply",
       {"clips-reply <jsCallId|-> <json>", "the clips owner answers a request (- : no call id)",
        [](auto& a) {
          if (a.size() < 2) return false;
          // Stays empty for "-", so the hook can tell a reply without a call id from one whose id
          // is some text.
          std::optional<std::string> jsCallId;
          if (a[0] != "-") jsCallId = a[0];
          return VeltHostProcess::sendable(a) && printClips(clips().reply(jsCallId, joined(a, 1)));
        }}},
      {"clips-download",
       {"clips-download [<url>]", "the clips page starts a download (none: an empty address)",
        [](auto& a) {
          if (a.size() > 1) return false;
          auto web = clipsWebViewOrSay();
          if (!web) return false;
          auto decision = web->offerDownloadForTesting(VLUnifyWebViewDownloadParam{a.empty() ? "" : a[0], ""});
          // No decision at all is told apart from a decision against the download: type 2 prints
          // as offered and every other type as refused.
          out() << "  download "
                << (!decision                     ? "unanswered"
                    : decision->downloadType == 2 ? "offered"
                                                  : "refused")
                << "\n";
          // A refused or unanswered download is still a success of the command, which reports what
          // came back.
          return true;
        }}},
      {"clips-menu",
       {"clips-menu <id>...", "the clips page opens its context menu with the item ids",
        [](auto& a) {
          auto web = clipsWebViewOrSay();
          if (!web) return false;
          auto menu = std::make_shared<VLUnifyWebViewContextMenu>();
          // The item list is optional and has to be made before anything is pushed to it; with no
          // ids the menu carries an empty list rather than none.
          menu->items.emplace();
          for (const auto& word : a) {
            long id;
            // One word that is not a number ends the command before the menu is opened, so no menu
            // with part of the ids is shown.
            if (!velt_host::toInt(word, id)) return false;
            menu->items->push_back({id, ""});
          }
          auto shown = web->openContextMenuForTesting(menu);
          out() << "  menu:";
          // The answer, the menu in it and the menu's item list can each be absent; in all three
          // cases the line ends after "menu:".
          if (shown && *shown && (*shown)->items)
            for (const auto& item : *(*shown)->items) out() << " " << item.menuId;
          out() << "\n";
          return true;
        }}},
      {"nolog",
       {"nolog <yes|no>", "whether this client keeps no logs",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return false;
          VLLogger::setNoLogClientForTesting(a[0] == "yes");
          return true;
        }}},
  };
}

// Runs before main, when commands() just builds the table. The lambdas reach the hooks and the web
// view service when they run, so nothing here depends on those being set up yet.
const bool kRegistered = VeltHostRegisterCommands(4900, commands());

}  // namespace
