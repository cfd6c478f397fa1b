/*
 * Types, pastes and clicks in the backup-key panel and reads back its state. Input goes through
 * the key fields' own text-change path, so whatever the panel does on a change, such as moving the
 * focus or enabling confirm, happens as it would for a user. state() then reads the fields,
 * buttons, spinner and pasteboard, keeping sizes in place of the key's text.
 */
#include "testing/Encrypt/KeyPanelTestApi.h"

#include "AppKit/NSPasteboard.h"
#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSWindow.h"
#include "Encrypt/Panel/VLEncryptInputView.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Starling/VLButton.h"
#include "Starling/VLTextField.h"

namespace velt_testing {

namespace {
KeyPanelTestApi::Button buttonOf(const std::shared_ptr<VLButton>& button) {
  return {button->title(), !button->isHidden(), button->isEnabled()};
}
}  // namespace

KeyPanelTestApi::KeyPanelTestApi(std::shared_ptr<VLEncryptKeyViewCtrl> panel) : panel_(std::move(panel)) {}

Result<> KeyPanelTestApi::type(long group, const std::string& text) {
  const auto& fields = panel_->keyInputView()->encryptionFields();
  // Groups count from 1 and fields from 0: with four fields, 1 to 4 pass, and group 4 is
  // fields[3].
  if (group < 1 || group > static_cast<long>(fields.size())) return Result<>::refused("no such group");
  auto field = fields[static_cast<std::size_t>(group - 1)];
  if (field->window()) field->window()->makeFirstResponder(field);
  for (char c : text) {
    // The keyboard focus is looked up again for each character, because the change just made may
    // have moved it. If it went from group 1 to group 2, the next character lands in group 2. When
    // the focus is not on a text field, typing stays in the last field used.
    auto responder = std::dynamic_pointer_cast<VLTextField>(field->window()->firstResponder());
    if (responder) field = responder;
    field->typeTextForTesting(field->stringValue() + c);
  }
  return Result<>::done();
}

Result<> KeyPanelTestApi::paste(long group, const std::string& text) {
  const auto& fields = panel_->keyInputView()->encryptionFields();
  if (group < 1 || group > static_cast<long>(fields.size())) return Result<>::refused("no such group");
  auto field = fields[static_cast<std::size_t>(group - 1)];
  if (field->window()) field->window()->makeFirstResponder(field);
  // The whole text is added after what the field already holds, in a single change. Unlike type(),
  // nothing here follows the focus; any spreading over other groups is left to the fields.
  field->typeTextForTesting(field->stringValue() + text);
  return Result<>::done();
}

void KeyPanelTestApi::copy() { panel_->keyInputView()->cpButton()->performClick(); }

Result<> KeyPanelTestApi::confirm() {
  if (!panel_->confirmButton()->isEnabled()) return Result<>::refused("confirm is disabled");
  panel_->confirmButton()->performClick();
  return Result<>::done();
}

Result<> KeyPanelTestApi::cancel() {
  if (panel_->cancelButton()->isHidden()) return Result<>::refused("no cancel button");
  panel_->cancelButton()->performClick();
  return Result<>::done();
}

void KeyPanelTestApi::keyGenerated(const std::string& key) {
  // The key is set before the spinner goes, so the panel does not drop the spinner while still
  // lacking its key.
  panel_->setBackupKey(key);
  panel_->showLoadingIndicator(false);
}

KeyPanelTestApi::State KeyPanelTestApi::state() const {
  auto& p = *panel_;
  auto input = p.keyInputView();
  // Outside a window there is no first responder, and focus stays 0.
  auto responder = input->window() ? input->window()->firstResponder() : nullptr;
  State s;
  s.inputMode = p.isInputKeyMode();
  s.title = p.topView()->titleLabel()->stringValue();
  s.text = p.topView()->contentText().string();
  s.cancel = buttonOf(p.cancelButton());
  s.confirm = buttonOf(p.confirmButton());
  s.confirmLoading = p.confirmButton()->isLoading();
  s.copy = buttonOf(input->cpButton());
  s.complete = true;
  const auto& fields = input->encryptionFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    s.groups.push_back(fields[i]->stringValue().size());
    // One group shorter than kGroupLength makes this false, and later full groups cannot turn it
    // back.
    s.complete = s.complete && fields[i]->stringValue().size() >= VLEncryptInputView::kGroupLength;
    if (responder && responder == fields[i]) s.focus = static_cast<long>(i) + 1;
  }
  auto spinner = p.loadingIndicator();
  s.making = spinner && !spinner->isHidden();
  // Stays nullopt when the pasteboard has no string, which differs from an empty string's 0.
  if (auto pasted = NSPasteboard::generalPasteboard().stringForType(NSPasteboardTypeString))
    s.pasteboard = pasted->size();
  return s;
}

}  // namespace velt_testing
