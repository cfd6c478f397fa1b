// velt-host commands for the encryption outline (the identity's devices) and
// the backup-key panel.

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "Foundation/NSRunLoop.h"
#include "VeltHostCommand.h"
#include "VeltHostLegacyHooks.h"
#include "VlPTKbCryptoNS/Controls.h"
#include "VeltHostEncryptHost.h"
#include "VeltHostProcess.h"

using velt_host_encrypt::ensureEncryptionHost;
using velt_host_encrypt::toNumber;

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

// Prints the list: groups with their open state, rows with their texts and
// check boxes, then the unticked devices and the height.
bool printOutline(const nlohmann::json& state) {
  if (state.contains("error")) {
    out() << "  " << state["error"].get<std::string>() << "\n";
    return false;
  }
  for (const auto& row : state["rows"]) {
    out() << "  " << row["row"].get<long>() + 1 << (row["highlighted"].get<bool>() ? " >" : "  ");
    if (row.contains("group")) {
      out() << " [" << (row["open"].get<bool>() ? "open" : "closed") << "] " << row["group"].get<std::string>() << "\n";
      continue;
    }
    out() << "   " << row.value("title", std::string()) << " — " << row.value("description", std::string());
    if (row.contains("checkBox") && row["checkBox"]["shown"].get<bool>())
      out() << " (" << (row["checkBox"]["ticked"].get<bool>() ? "ticked" : "unticked")
            << (row["checkBox"]["enabled"].get<bool>() ? "" : ", disabled") << ")";
    if (row.contains("iconOffset")) {
      out() << " icon at " << row["iconOffset"].get<double>();
      if (row["struck"].get<bool>()) out() << ", struck through";
      if (row["moreInfoImage"] == "NewUI_warning_dark") out() << ", warning";
      if (row["border"].get<bool>()) out() << ", focus border";
    }
    out() << "\n";
  }
  out() << "  unticked: ";
  if (state["unticked"].is_null()) {
    out() << "nil";
  } else {
    bool first = true;
    for (const auto& id : state["unticked"]) out() << (first ? "" : ", ") << id.get<std::string>(), first = false;
    if (first) out() << "none";
  }
  out() << "; height " << state["height"].get<double>() << "\n";
  return true;
}

nlohmann::json outlineRequest(const nlohmann::json& request) {
  return VeltHostProcess::ask(VeltHostLegacyHooks().e2eeOutline, request);
}

bool rowCommand(const char* op, const std::vector<std::string>& a) {
  long row;
  if (a.size() != 1 || !toNumber(a[0], row)) return false;
  return printOutline(outlineRequest({{"op", op}, {"row", row - 1}}));
}

nlohmann::json keyPanelRequest(const nlohmann::json& request) {
  return VeltHostProcess::ask(VeltHostLegacyHooks().e2eeKeyPanel, request);
}

std::string buttonText(const nlohmann::json& b) {
  if (!b["shown"].get<bool>()) return "hidden";
  auto title = b["title"].get<std::string>();
  return (title.empty() ? std::string("shown") : "[" + title + "]") + (b["enabled"].get<bool>() ? "" : " disabled");
}

// The panel's mode, texts and buttons, and per group only its length.
bool printKeyPanel(const nlohmann::json& state) {
  if (state.contains("error")) {
    out() << "  " << state["error"].get<std::string>() << "\n";
    return false;
  }
  if (!state["open"].get<bool>()) {
    out() << "  no key panel\n";
    return true;
  }
  out() << "  mode " << state["mode"].get<std::string>() << ": " << state["title"].get<std::string>() << " — "
        << state["text"].get<std::string>() << "\n";
  out() << "  cancel " << buttonText(state["cancel"]) << ", confirm " << buttonText(state["confirm"])
        << (state["confirmLoading"].get<bool>() ? " loading" : "") << ", copy "
        << buttonText(state["copy"]) << (state["making"].get<bool>() ? ", making the key" : "") << "\n";
  out() << "  groups";
  for (const auto& n : state["groups"]) out() << " " << n.get<long>();
  out() << " (lengths); focus " << (state["focus"].get<long>() ? std::to_string(state["focus"].get<long>()) : "none")
        << "; " << (state["complete"].get<bool>() ? "complete" : "incomplete") << "; pasteboard "
        << (state["pasteboard"].is_null() ? "empty" : std::to_string(state["pasteboard"].get<long>()) + " characters")
        << "\n";
  return true;
}

bool keyTextCommand(const char* op, const std::vector<std::string>& a) {
  long group;
  if (a.size() < 2 || !toNumber(a[0], group)) return false;
  std::string text = a[1];
  for (std::size_t i = 2; i < a.size(); ++i) text += " " + a[i];
  return printKeyPanel(keyPanelRequest({{"op", op}, {"group", group}, {"text", text}}));
}

bool keyOp(const char* op) { return printKeyPanel(keyPanelRequest({{"op", op}})); }

VeltHostCommandList commands() {
  return {
      {"key-panel", {"key-panel <input|show>", "opens the backup-key panel over the main application's window", [](auto& a) {
                       if (a.size() != 1 || (a[0] != "input" && a[0] != "show")) return false;
                       return printKeyPanel(keyPanelRequest({{"op", "open"}, {"mode", a[0]}}));
                     }}},
      {"key-generated", {"key-generated", "gives the panel a fresh key from the key-backup service", [](auto&) {
                           return printKeyPanel(keyPanelRequest({{"op", "generated"}, {"key", kb_controls::generatedKey()}}));
                         }}},
      {"key-type", {"key-type <group> <text>", "types the text into a group of the key, one character at a time",
                    [](auto& a) { return keyTextCommand("type", a); }}},
      {"key-paste", {"key-paste <group> <text>", "pastes the text into a group of the key",
                     [](auto& a) { return keyTextCommand("paste", a); }}},
      {"key-copy", {"key-copy", "clicks the panel's copy button", [](auto&) { return keyOp("copy"); }}},
      {"key-confirm", {"key-confirm", "clicks the panel's confirm button", [](auto&) { return keyOp("confirm"); }}},
      {"key-cancel", {"key-cancel", "clicks the panel's Cancel button", [](auto&) { return keyOp("cancel"); }}},
      {"key-state", {"key-state", "prints the backup-key panel (the key only as lengths)", [](auto&) { return keyOp("state"); }}},
      {"kb-account", {"kb-account <file>", "the key-backup service answers from an account file of its kit (reviews.json)",
                      [](auto& a) {
                        if (a.size() != 1 || a[0].find('/') != std::string::npos) return false;
                        std::string error;
                        if (kb_controls::loadAccountFromFile(kb_controls::accountFixture(a[0]), &error)) return true;
                        out() << "  " << error << "\n";
                        return false;
                      }}},
      {"e2ee-outline", {"e2ee-outline <window-type>", "shows the encryption list for the service's identity and prints it",
                        [](auto& a) {
                          long type;
                          if (a.size() != 1 || !toNumber(a[0], type)) return false;
                          ensureEncryptionHost();
                          auto state = outlineRequest({{"op", "show"}, {"type", type}});
                          if (state.value("waiting", false)) {
                            NSRunLoop::mainRunLoop().runUntilIdle();
                            state = outlineRequest({{"op", "show"}, {"type", type}});
                          }
                          return printOutline(state);
                        }}},
      {"e2ee-outline-click", {"e2ee-outline-click <row>", "clicks row n of the list (from 1)",
                              [](auto& a) { return rowCommand("click", a); }}},
      {"e2ee-outline-tick", {"e2ee-outline-tick <row>", "ticks or unticks the device of row n",
                             [](auto& a) { return rowCommand("tick", a); }}},
      {"e2ee-outline-key", {"e2ee-outline-key <up|down|space|tab>", "presses a key in the list", [](auto& a) {
                              if (a.size() != 1) return false;
                              return printOutline(outlineRequest({{"op", "key"}, {"key", a[0]}}));
                            }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(2000, commands());

}  // namespace
