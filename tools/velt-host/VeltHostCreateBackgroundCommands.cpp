// velt-host commands for the effects page's search entries, the green-screen
// question's flag and the create-background flow with its AI image page,
// playing both the user and the in-meeting apps platform.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/SimulatedHost.h"
#include "App/VLVAppWebViewService.h"
#include "App/VappHostControls.h"
#include "Egret/Controls.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostWebNavCommand.h"
#include "hooks/IVeltHostCreateBackgroundHooks.h"
#include "ps/Controls.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostCreateBackgroundHooks& flow() { return VeltHostProcess::hooks().area<IVeltHostCreateBackgroundHooks>(); }

// The flag of the question still due: the meeting context's first-time
// flag, or the settings service's user flag in the main process (the same mask).
constexpr std::uint64_t kGreenScreenQuestionFlag = 0x40;

// A refusal is a failure, but an AI image page that does not exist yet is not: the flow's line is
// printed, then a note, and the answer is true.
bool printAIPage(const IVeltHostCreateBackgroundHooks::State& answer) {
  if (!answer) {
    out() << "  " << answer.refusal() << "\n";
    return false;
  }
  out() << "  create-background flow " << (answer.value().flow ? "shown" : "hidden") << "\n";
  const auto& ai = answer.value().aiPage;
  if (!ai) {
    out() << "  no AI image page yet\n";
    return true;
  }
  out() << "  AI image page " << ai->state << ", app id \"" << ai->appId << "\", type " << ai->appType << ", "
        << ai->fires << " fire(s), web view "
        << (!ai->webView        ? "none"
            : ai->webViewHidden ? "hidden"
                                : "shown")
        << "\n";
  if (!ai->error.empty()) out() << "  error: " << ai->error << "\n";
  // The header names as JSON, as they always printed.
  for (const auto& load : ai->loads)
    out() << "  load " << load.url << " headers " << nlohmann::json(load.headers).dump() << "\n";
  return true;
}

// The shared ending of the commands that press or navigate. The caller makes the hook call to get
// the argument, so the action has been asked for before the effects are settled here. A refusal is
// printed as it came, without asking for the page again.
bool askAIPage(const IVeltHostCreateBackgroundHooks::State& answer) {
  VeltHostSettleEffects();
  // The answer was taken before the main loop ran; ask again for what shows now.
  if (!answer) return printAIPage(answer);
  return printAIPage(flow().aiPage());
}

// An unknown word gives nullopt, which web-nav turns into a list of the words it takes.
std::optional<VeltHostAIImageNavigation> navigationNamed(const std::string& word) {
  if (word == "start") return VeltHostAIImageNavigation::Start;
  if (word == "finish") return VeltHostAIImageNavigation::Finish;
  if (word == "fail") return VeltHostAIImageNavigation::Fail;
  if (word == "terminate") return VeltHostAIImageNavigation::Terminate;
  return std::nullopt;
}

VeltHostCommandList commands() {
  return {
      {"effects-search",
       {"effects-search", "prints the effects page's search entries (key, text, tab, to bottom) and tab types",
        [](auto&) {
          auto answer = flow().searchEntries();
          if (!answer) {
            out() << "  " << answer.refusal() << "\n";
            return false;
          }
          for (const auto& e : answer.value().entries)
            out() << "  " << e.key << " \"" << e.text << "\" tab " << e.tab << (e.toBottom ? " to bottom" : "") << "\n";
          out() << "  tab types " << nlohmann::json(answer.value().types).dump() << ", highlighted \""
                << answer.value().highlighted << "\"\n";
          return true;
        }}},
      {"first-use",
       {"first-use green-screen <on|off>",
        "the green-screen question still due: the meeting context's flag, or the settings service's in the main "
        "process",
        [](auto& a) {
          // The first word has to be exactly green-screen, the one flag this command knows, and
          // the second on or off.
          if (a.size() != 2 || a[0] != "green-screen" || (a[1] != "on" && a[1] != "off")) return false;
          // Changes the one bit and keeps the others: with off, 0x41 becomes 0x01; with on, 0x01
          // becomes 0x41. Both branches below use it, so the two stores follow the same rule.
          auto set = [on = a[1] == "on"](std::uint64_t flags) {
            return on ? flags | kGreenScreenQuestionFlag : flags & ~kGreenScreenQuestionFlag;
          };
          // The process kind picks the store: a meeting process changes the meeting context's
          // flags, any other kind the settings service's. Both print the value read back after the
          // change.
          if (VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting) {
            egret_controls::setFirstTimeFlags(set(egret_controls::firstTimeFlags()));
            out() << "  the meeting context's first-time flags " << egret_controls::firstTimeFlags() << "\n";
          } else {
            ps_controls::setUserFlags(set(ps_controls::userFlags()));
            out() << "  the settings service's user flags " << ps_controls::userFlags() << "\n";
          }
          return true;
        }}},
      {"effects-back",
       {"effects-back", "presses the create-background flow's back arrow",
        [](auto&) { return askAIPage(flow().pressBack()); }}},
      {"ai-page", {"ai-page", "prints the AI image page", [](auto&) { return printAIPage(flow().aiPage()); }}},
      {"ai-app-id",
       {"ai-app-id <id|none>", "the apps platform learns the AI image app's id, or forgets it",
        [](auto& a) {
          if (a.size() != 1) return false;
          // The helper and the configuration are installed before the id is set, so this can be
          // the first command to touch the apps platform.
          app_controls::installVappHelper();
          app_controls::installVappConf();
          // Taken by reference, so the change below lands in the shared facts and not in a copy.
          // Forgetting resets the id, which differs from setting an empty one.
          auto& facts = app_controls::vappAppIdFacts();
          if (a[0] == "none")
            facts.vbAppId.reset();
          else
            facts.vbAppId = a[0];
          return true;
        }}},
      {"ai-context",
       {"ai-context <ok <url>|error>", "the apps platform answers the oldest context request",
        [](auto& a) {
          // Lets through exactly two forms, ok with one address and error alone, so a[1] exists
          // wherever it is read below. A bare ok, or error with a word after it, gets the usage.
          if (a.empty() || (a[0] == "ok" && a.size() != 2) || (a[0] == "error" && a.size() != 1) ||
              (a[0] != "ok" && a[0] != "error"))
            return false;
          // Left empty for error: a completion without a context is how the failure is passed on.
          std::optional<VLVappContext> context;
          if (a[0] == "ok") context = VLVappContext{a[1], {{"X-Vapp-Token", "velt-host-token"}}};
          // False means that no request was waiting. This is printed but does not fail the
          // command, and the page is not printed, since nothing was answered.
          if (!VLVAppWebViewService::shareInstance()->completeAppContextForTesting(context)) {
            out() << "  no context request pending\n";
            return true;
          }
          // The context's effects are let through first, so the page printed next is the one that
          // results from it.
          VeltHostSettleEffects();
          return printAIPage(flow().aiPage());
        }}},
      {"web-nav",
       {"web-nav <start|finish|fail|terminate> | finish <url> [error] [http] | message <json> [--from <url>] | crash | "
        "permission camera",
        "the AI image page's web view plays a navigation; with an address, a message, a crash or a permission, the "
        "newest unified web view (the recognition page's)",
        [](auto& a) {
          // The parts see all the words first, in rank order. nullopt means the words are not that
          // part's; true or false both end the search, so a part can also claim the words and
          // fail. The longer forms in the usage are theirs, since the code below takes a single
          // word.
          for (const auto& [rank, part] : VeltHostParts<VeltHostWebNavPart>::byRank())
            if (auto played = part.navigate(a)) return *played;
          if (a.size() != 1) return false;
          auto kind = navigationNamed(a[0]);
          // The words are printed here, so the false that follows does not bring up the whole
          // usage, which also covers the parts' forms.
          if (!kind) {
            out() << "  start, finish, fail or terminate\n";
            return false;
          }
          return askAIPage(flow().navigate(*kind));
        }}},
      {"ai-refresh",
       {"ai-refresh", "presses the AI image page's refresh button",
        [](auto&) { return askAIPage(flow().refreshAiPage()); }}},
  };
}

// The rank sets where these commands stand in help: after the download commands at 1500 and before
// the diagnostics at 4700.
const bool kRegistered = VeltHostRegisterCommands(2900, commands());

}  // namespace
