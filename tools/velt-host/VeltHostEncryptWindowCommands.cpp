// velt-host commands for the user's hand on an encryption window: its view
// tree, the bar's buttons, the check boxes, the more-info panel and keys.

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "VeltHostCommand.h"
#include "VeltHostLegacyHooks.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

nlohmann::json windowRequest(nlohmann::json request) {
  return VeltHostProcess::ask(VeltHostLegacyHooks().e2eeOutline, request);
}

void printMoreInfo(const nlohmann::json& more) {
  const auto& header = more["header"];
  if (header["shown"].get<bool>())
    out() << "  header: " << header["title"].get<std::string>() << " — " << header["text"].get<std::string>()
          << (header["addKey"].get<bool>() ? " [add key]" : "") << "\n";
  else
    out() << "  no header\n";
  for (const auto& r : more["rows"])
    out() << "  row " << r["title"].get<std::string>() << ": " << r["desc"].get<std::string>() << " ("
          << r["height"].get<double>() << " high)\n";
}

bool printWindow(const nlohmann::json& state) {
  if (state.contains("error")) {
    out() << "  " << state["error"].get<std::string>() << "\n";
    return false;
  }
  // A text of several lines stays on one.
  auto text = state["text"].get<std::string>();
  for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, " / ");
  out() << "  window " << (state["shown"].get<bool>() ? "shown" : "closed") << ", type " << state["type"].get<int>()
        << ": " << state["title"].get<std::string>() << " — " << text << "\n  buttons";
  for (const auto& b : state["buttons"])
    out() << " [" << b["title"].get<std::string>() << "]" << (b["enabled"].get<bool>() ? "" : " disabled")
          << (b["loading"].get<bool>() ? " loading" : "");
  auto slot = state["slot"].get<std::string>();
  out() << "\n  slot: " << (slot.empty() ? "empty" : slot);
  if (state.contains("alert")) out() << " \"" << state["alert"].get<std::string>() << "\"";
  out() << "\n";
  if (state.contains("moreInfo")) printMoreInfo(state["moreInfo"]);
  for (const auto& t : state["toasts"]) out() << "  toast: " << t.get<std::string>() << "\n";
  return true;
}

bool rowOp(const char* op, const std::vector<std::string>& a) {
  long row;
  if (a.size() != 1 || !velt_host::toInt(a[0], row)) return false;
  auto answer = windowRequest({{"op", op}, {"row", row - 1}});
  if (answer.contains("error")) return printWindow(answer);
  return printWindow(windowRequest({{"op", "window"}}));
}

VeltHostCommandList commands() {
  return {
      {"e2ee-open-settings", {"e2ee-open-settings", "the My Account page opens its encryption window over the Settings window",
                              [](auto&) { return printWindow(windowRequest({{"op", "openSettings"}})); }}},
      {"e2ee-tree", {"e2ee-tree [settings|main|escrow]", "prints an encryption window's view tree (key fields as lengths)",
                     [](auto& a) {
                       if (a.size() > 1) return false;
                       nlohmann::json answer = windowRequest({{"op", "tree"}, {"window", a.empty() ? "" : a[0]}});
                       if (answer.contains("error")) return printWindow(answer);
                       out() << answer["tree"].get<std::string>();
                       return true;
                     }}},
      {"e2ee-window", {"e2ee-window [settings|main|escrow]", "prints an encryption window's content, buttons, slot and toasts",
                       [](auto& a) {
                         if (a.size() > 1) return false;
                         return printWindow(windowRequest({{"op", "window"}, {"window", a.empty() ? "" : a[0]}}));
                       }}},
      {"e2ee-click", {"e2ee-click <cancel|enter|add|save>", "presses a button of the window's bar", [](auto& a) {
                        if (a.size() != 1) return false;
                        return printWindow(windowRequest({{"op", "button"}, {"button", a[0]}}));
                      }}},
      {"e2ee-tick", {"e2ee-tick <row>", "ticks or unticks the check box of row n (from 1)",
                     [](auto& a) { return rowOp("tick", a); }}},
      {"e2ee-more-info", {"e2ee-more-info <row>", "opens the more-info panel of row n and prints it",
                          [](auto& a) { return rowOp("moreInfo", a); }}},
      {"e2ee-add-key", {"e2ee-add-key", "presses the more-info header's add-key button",
                        [](auto&) { return printWindow(windowRequest({{"op", "addKey"}})); }}},
      {"e2ee-done", {"e2ee-done", "presses the more-info panel's Done",
                     [](auto&) { return printWindow(windowRequest({{"op", "done"}})); }}},
      {"e2ee-key", {"e2ee-key <up|down|space|tab|escape>", "presses a key in the encryption window", [](auto& a) {
                      if (a.size() != 1) return false;
                      if (a[0] == "escape") return printWindow(windowRequest({{"op", "escape"}}));
                      auto answer = windowRequest({{"op", "key"}, {"key", a[0]}});
                      if (answer.contains("error")) return printWindow(answer);
                      return printWindow(windowRequest({{"op", "window"}}));
                    }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(4200, commands());

}  // namespace
