/*
 * Drives the backup-key panel from JSON requests and answers each with JSON text. The exported
 * function parses the request, handle carries out its "op" on the panel that current finds, and
 * state reads the result back from the views. "open" puts a new panel in the main window's alert
 * slot and keeps it in panel(), which later requests share. Apart from "open" and "state", an
 * operation needs a panel on screen and otherwise gets an error.
 */
#include "VeltSettingEncryptKeyPanelHook.h"

#include <string>

#include <nlohmann/json.hpp>

#include "App/IVLPTUIMgr.h"
#include "AppKit/NSPasteboard.h"
#include "AppKit/NSProgressIndicator.h"
#include "Encrypt/Panel/VLEncryptInputView.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Foundation/NSJSONSerialization.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLButton.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextField.h"
#include "VeltSettingEncryptWindowHook.h"

namespace {

// Returned by reference so that "open" can replace it. The pointer is allocated once and not
// deleted, which keeps the panel out of the teardown of statics at exit.
std::shared_ptr<VLEncryptKeyViewCtrl>& panel() {
  static auto* p = new std::shared_ptr<VLEncryptKeyViewCtrl>();
  return *p;
}

VLAlertWindowHost* responsibleHost() {
  auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIMgr>();
  auto window = ui ? ui->responsibleWindow() : nullptr;
  return dynamic_cast<VLAlertWindowHost*>(window.get());
}

// An encryption window's panel on screen, else the hook's own over the main window.
std::shared_ptr<VLEncryptKeyViewCtrl> current() {
  if (auto shown = VeltSettingEncryptShownKeyPanel()) return shown;
  auto* host = responsibleHost();
  // The kept panel counts only while the host still shows its view; after it is dismissed the
  // pointer is still set but the answer is null.
  return panel() && host && host->alertView() == panel()->view() ? panel() : nullptr;
}

bool isOpen() { return current() != nullptr; }

nlohmann::json buttonOf(const std::shared_ptr<VLButton>& button) {
  return {{"title", button->title()}, {"shown", !button->isHidden()}, {"enabled", button->isEnabled()}};
}

// Lengths and the fill status only: the key itself stays in the fields.
nlohmann::json state() {
  if (!isOpen()) return {{"open", false}};
  auto& p = *current();
  auto input = p.keyInputView();
  auto responder = input->window() ? input->window()->firstResponder() : nullptr;
  auto groups = nlohmann::json::array();
  // Counted from 1, so 0 means that no group has the focus: with the third field focused the
  // answer is 3.
  long focus = 0;
  bool complete = true;
  const auto& fields = input->encryptionFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    groups.push_back(fields[i]->stringValue().size());
    // One short group is enough to make this false, and later full groups can't turn it back.
    complete = complete && fields[i]->stringValue().size() >= VLEncryptInputView::kGroupLength;
    if (responder && responder == fields[i]) focus = static_cast<long>(i) + 1;
  }
  auto pasted = NSPasteboard::generalPasteboard().stringForType(NSPasteboardTypeString);
  auto spinner = p.loadingIndicator();
  // "pasteboard" is the length of the text there: null when it holds no text, 0 when the text is
  // empty.
  return {{"open", true},
          {"mode", p.isInputKeyMode() ? "input" : "show"},
          {"title", p.topView()->titleLabel()->stringValue()},
          {"text", p.topView()->contentText().string()},
          {"cancel", buttonOf(p.cancelButton())},
          {"confirm", buttonOf(p.confirmButton())},
          {"confirmLoading", p.confirmButton()->isLoading()},
          {"copy", buttonOf(input->cpButton())},
          {"groups", groups},
          {"focus", focus},
          {"complete", complete},
          {"making", spinner && !spinner->isHidden()},
          {"pasteboard", pasted ? nlohmann::json(pasted->size()) : nlohmann::json()}};
}

nlohmann::json handle(const nlohmann::json& request) {
  auto op = request.value("op", std::string());
  if (op == "open") {
    auto mode = request.value("mode", std::string());
    auto* host = responsibleHost();
    // Both checks come before the close below, so a refused "open" leaves the current panel in
    // place.
    if (mode != "input" && mode != "show") return {{"error", "unknown mode"}};
    if (!host) return {{"error", "no responsible window"}};
    // A window makes a new panel each time; the one it replaces lets go of its key.
    if (auto open = current()) open->close();
    panel() = VLEncryptKeyViewCtrl::make();
    host->setAlertView(panel()->view());
    panel()->updateToInputKeyMode(mode == "input");
    // A window asks the service for a new key and waits for it.
    if (mode == "show") panel()->showLoadingIndicator(true);
    return state();
  }
  if (op == "state") return state();
  if (!isOpen()) return {{"error", "no key panel shown"}};
  auto& p = *current();
  if (op == "generated") {
    // Stands for the service's answer: the key is set first and the indicator taken away after, so
    // the panel doesn't stop waiting with no key to show.
    p.setBackupKey(request.value("key", std::string()));
    p.showLoadingIndicator(false);
  } else if (op == "type" || op == "paste") {
    long group = request.value("group", 0L);
    const auto& fields = p.keyInputView()->encryptionFields();
    // Groups count from 1, so a missing "group" reads as 0 and is refused, and group 3 is
    // fields[2].
    if (group < 1 || group > static_cast<long>(fields.size())) return {{"error", "no such group"}};
    auto field = fields[static_cast<std::size_t>(group - 1)];
    auto text = request.value("text", std::string());
    if (field->window()) field->window()->makeFirstResponder(field);
    if (op == "paste") {
      // The whole text arrives as one change, added after what the field already holds; splitting
      // it over the groups is left to the panel.
      field->typeTextForTesting(field->stringValue() + text);
    } else {
      // One change per character, each in the field that has the focus then.
      for (char c : text) {
        auto responder = std::dynamic_pointer_cast<VLTextField>(field->window()->firstResponder());
        // If the focus is on something other than a text field, typing goes on in the field used
        // last.
        if (responder) field = responder;
        field->typeTextForTesting(field->stringValue() + c);
      }
    }
  } else if (op == "copy") {
    p.keyInputView()->cpButton()->performClick();
  } else if (op == "confirm") {
    // A disabled button is reported as an error, so the caller can tell a click that wasn't made
    // from one that changed nothing.
    if (!p.confirmButton()->isEnabled()) return {{"error", "confirm is disabled"}};
    p.confirmButton()->performClick();
  } else if (op == "cancel") {
    if (p.cancelButton()->isHidden()) return {{"error", "no cancel button"}};
    p.cancelButton()->performClick();
  } else {
    return {{"error", "unknown op"}};
  }
  // Finds the panel anew, so a confirm or cancel that closed it answers just "open" false.
  return state();
}

}  // namespace

// The text belongs to this function: the caller must not free it, and must copy it before the next
// call, which overwrites it. A null request, unreadable JSON and JSON that isn't an object all
// answer "bad request"; handle reads by key and needs an object.
const char* VeltSettingEncryptKeyPanelRequest(const char* requestJSON) {
  static std::string text;
  auto request = requestJSON ? NSJSONSerialization::JSONObjectWithData(requestJSON) : std::nullopt;
  text = (request && request->is_object() ? handle(*request) : nlohmann::json{{"error", "bad request"}}).dump();
  return text.c_str();
}
