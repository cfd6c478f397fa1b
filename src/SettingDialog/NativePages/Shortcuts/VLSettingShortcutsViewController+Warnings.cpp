// What a shortcut may be recorded as, whether it is free, and the warnings.
#include <algorithm>

#include "Foundation/NSString.h"
#include "Helper/VLTextPlaceholder.h"
#include "Kestrel/VLHotkeyDefines.h"
#include "Merlin/VLLogger.h"
#include "SettingDialog/NativePages/Shortcuts/VLHKTableCellView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyOutlineView.h"
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsViewController.h"
#include "Starling/VLHotkeyConfiguration.h"
#include "Starling/VLHotkeyValidator.h"
#include "Starling/VLLabel.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLUtil.h"

namespace {
constexpr std::uint16_t kArrowKeys[] = {125, 126, 123, 124};

void info(const std::string& message) { VLLogger::getLogger()->infoLog(message); }

// Only these two ids may be recorded as a bare key. The answer goes to the recorder's modifier
// rules in hotkeyRecorderIdentifierChanged().
bool mayRecordWithoutModifiers(const std::string& id) {
  return id == kVLHotkeyPushToTalk || id == kVLHotkeyPushToBroadcast;
}

// Works as an exclusion list: an id that isn't named here can be edited, so a new fixed shortcut
// has to be added to it.
bool isEditable(const std::string& id) {
  static const char* const kFixed[] = {kVLHotkeyCloseWindow,
                                       kVLHotkeyEnlargeChatDisplaySize,
                                       kVLHotkeyShrinkChatDisplaySize,
                                       kVLHotkeyResetChatDisplaySize,
                                       kVLHotkeySelectPreviousChat,
                                       kVLHotkeySelectNextChat,
                                       kVLHotkeyNewChat,
                                       kVLHotkeyCollapseAll};
  return std::none_of(std::begin(kFixed), std::end(kFixed), [&](const char* fixed) { return id == fixed; });
}

std::string describeError(const NSErrorPtr& error) { return error ? std::to_string(error->code()) : "(null)"; }

std::string fillObject(const std::string& text, const std::string& object) {
  return VLReplaceFirstPlaceholder(text, {"%1$@", "%@"}, object);
}
}  // namespace

// Gives the text for the three conflict codes and an empty string for no error or another code.
// Callers take empty to mean there is nothing to say. Only the conflicts within the client name
// the combination.
std::string VLSettingShortcutsViewController::conflictMessage(const NSErrorPtr& error,
                                                              const VLHotkeyCombo& combo) const {
  if (!error) return {};
  switch (error->code()) {
    case VLHotkeyValidatorErrorSystem:
      return localizedString("LN_Settings_Hotkey_Error_Used_By_Other_41839");
    case VLHotkeyValidatorErrorLocalHotkey:
    case VLHotkeyValidatorErrorGlobalHotkey:
      return fillObject(localizedString("LN_Settings_Hotkey_Error_Used_By_Velt_41839"), combo.emojiSymbol());
    default:
      return {};
  }
}

// Both settings are worked out afresh from the new id, so a recorder that is given another
// shortcut doesn't keep the limits of the previous one.
void VLSettingShortcutsViewController::hotkeyRecorderIdentifierChanged(VLHotkeyRecorder& recorder) {
  const auto& id = recorder.hkIdentifier();
  info(NSStringWithFormat("%s, identifier = %s", "-[VLSettingShortcutsViewController hotkeyRecorderIdentifierChanged:]",
                          id.c_str()));
  recorder.setAllowedModifierFlags(effectiveModifierFlags, 0, mayRecordWithoutModifiers(id));
  recorder.setEnabled(isEditable(id));
}

// Decides whether a pressed combination may be recorded at all. The arrow test compares the whole
// modifier set, so Up with nothing but the function bit is refused, while Command and Up carries a
// second bit and goes on to the error check.
bool VLSettingShortcutsViewController::hotkeyRecorderCanRecordCombo(VLHotkeyRecorder& recorder,
                                                                    const VLHotkeyCombo& combo,
                                                                    const NSErrorPtr& error) {
  info(NSStringWithFormat("%s identifier : %s, combo : %s, error : %s",
                          "-[VLSettingShortcutsViewController hotkeyRecorder:canRecordCombo:error:]",
                          recorder.hkIdentifier().c_str(), combo.characterSymbol().c_str(),
                          describeError(error).c_str()));
  // Every candidate is reported, the refused ones too.
  if (auto item = itemForControl(recorder))
    if (auto code = groupCodeOfItem(item))
      trackChangeShortcutIn(*code, labelOf(item->representedString()), recorder.hotkeyCombo().characterSymbol(),
                            combo.characterSymbol());
  // AppKit marks arrow keys with the function bit; alone they stay the list's.
  if (combo.nsEventModifiers() == VLHotkeyModifierFunction &&
      std::find(std::begin(kArrowKeys), std::end(kArrowKeys), combo.hotkeyCode()) != std::end(kArrowKeys))
    return false;
  // The three conflict codes are accepted just like no error: a combination already in use can be
  // recorded and is warned about afterwards. Other errors refuse it.
  if (!error) return true;
  auto code = error->code();
  return code == VLHotkeyValidatorErrorSystem || code == VLHotkeyValidatorErrorLocalHotkey ||
         code == VLHotkeyValidatorErrorGlobalHotkey;
}

// The result is the conflict flag itself; with no error it is false.
bool VLSettingShortcutsViewController::hotkeyRecorderCacheRecordComboWithConflictFlag(VLHotkeyRecorder& recorder,
                                                                                      const VLHotkeyCombo&,
                                                                                      const NSErrorPtr& error) {
  info(NSStringWithFormat("%s identifier : %s",
                          "-[VLSettingShortcutsViewController hotkeyRecorder:cacheRecordComboWithConflictFlag:error:]",
                          recorder.hkIdentifier().c_str()));
  // Taken by the client itself: kept, marked. Taken by the system: kept as it is.
  return error &&
         (error->code() == VLHotkeyValidatorErrorLocalHotkey || error->code() == VLHotkeyValidatorErrorGlobalHotkey);
}

void VLSettingShortcutsViewController::hotkeyRecorderDidEndRecording(VLHotkeyRecorder& recorder) {
  info(NSStringWithFormat("%s identifier : %s", "-[VLSettingShortcutsViewController hotkeyRecorderDidEndRecording:]",
                          recorder.hkIdentifier().c_str()));
  if (recorder.isInvalid()) {
    auto combo = recorder.hotkeyCombo();
    // The recorder only tells that its combination is invalid, so the validator is asked again for
    // the reason, which decides the spoken text.
    NSErrorPtr error;
    (void)VLHotkeyValidator::sharedValidator().isAvailableHotkeyCombo(combo, recorder.hkIdentifier(), false, &error);
    auto message = conflictMessage(error, combo);
    if (!message.empty()) VLSpeecher::speakString(message);
  }
  // All entries are checked again, not just this one, because a changed combination can create or
  // resolve a conflict in another row.
  updateAllHotkeyWarning();
}

void VLSettingShortcutsViewController::hotkeyRecorderDidClearRecording(VLHotkeyRecorder& recorder) {
  // The recorder has let the old combination go: no old value, and what it
  // holds now.
  if (auto item = itemForControl(recorder))
    if (auto code = groupCodeOfItem(item))
      trackChangeShortcutIn(*code, labelOf(item->representedString()), nullptr,
                            recorder.hotkeyCombo().characterSymbol());
  info(NSStringWithFormat("%s identifier : %s", "-[VLSettingShortcutsViewController hotkeyRecorderDidClearRecording:]",
                          recorder.hkIdentifier().c_str()));
  updateAllHotkeyWarning();
}

// Tells whether an entry's current combination is free. The close-window shortcut passes without
// being checked. On a conflict the text goes to message, if given; in other cases the caller's
// string is left as it was.
bool VLSettingShortcutsViewController::isAvailableForHotkey(const std::string& identifier, std::string* message) {
  const char* method = "-[VLSettingShortcutsViewController isAvailableForHotkey:error:]";
  info(NSStringWithFormat("%s hotkeyName = %s", method, identifier.c_str()));
  if (identifier == kVLHotkeyCloseWindow) return true;
  auto combo = VLHotkeyCombo::hotkeyCombo(identifier, false);
  NSErrorPtr error;
  if (VLHotkeyValidator::sharedValidator().isAvailableHotkeyCombo(combo, identifier, false, &error)) {
    info(NSStringWithFormat("%s return YES", method));
    return true;
  }
  // Tests a numeric range, so it depends on the order of the codes in the validator's enum.
  if (message && error && error->code() >= VLHotkeyValidatorErrorSystem &&
      error->code() <= VLHotkeyValidatorErrorGlobalHotkey)
    *message = conflictMessage(error, combo);
  info(NSStringWithFormat("%s,error = %s, return NO", method, describeError(error).c_str()));
  return false;
}

bool VLSettingShortcutsViewController::isSupportGlobalShortcut(const std::string& identifier) const {
  if (identifier.empty()) return false;
  auto names = VLHotkeyConfiguration::supportGlobalHotkeyNameArray();
  return std::find(names.begin(), names.end(), identifier) != names.end();
}

bool VLSettingShortcutsViewController::isRequiredGlobalShortcut(const std::string& identifier) const {
  return VLHotkeyConfiguration::isRequiredGlobalHotkeyName(identifier);
}

// An entry that has no combination yields the null combination, and there is then nothing to make
// global.
bool VLSettingShortcutsViewController::isCheckBoxEnableForHotkey(const std::string& identifier) const {
  return !VLHotkeyCombo::hotkeyCombo(identifier, true).isEqual(VLHotkeyCombo::nullCombo());
}

// A null view or another kind of cell fails the cast and is skipped. The check box needs a
// combination to act on, and stays disabled for shortcuts that are required to be global, since
// the user can't turn that off.
void VLSettingShortcutsViewController::updateEntryCell(const std::string& identifier, bool available, NSView* view) {
  auto* cell = dynamic_cast<VLHKTableCellView*>(view);
  if (!cell) return;
  cell->imageViewNew()->setHidden(available);
  cell->checkButtonNew()->setEnabled(isCheckBoxEnableForHotkey(identifier) && !isRequiredGlobalShortcut(identifier));
}

// Checks every entry in the tree, refreshes the cells that are on screen and sums the conflicts up
// in the one error line. Callers need no knowledge of which rows were affected.
void VLSettingShortcutsViewController::updateAllHotkeyWarning() {
  std::int64_t count = 0;
  std::string message;
  auto outline = hotkeyOutlineViewNew();
  // Without a tree the loop runs over an empty list, the count stays 0 and the error line is
  // hidden.
  for (const auto& group : hotkeyTree_ ? hotkeyTree_->childNodes() : std::vector<std::shared_ptr<NSTreeNode>>{}) {
    for (const auto& entry : group->childNodes()) {
      const auto& id = entry->representedString();
      // The message that stays is the first counted entry's.
      bool available = isAvailableForHotkey(id, count == 0 ? &message : nullptr);
      // The count also needs the combination to be marked invalid, while the row's icon depends on
      // availability alone. A row can therefore show its icon without adding to the error line.
      if (!available && VLHotkeyCombo::hotkeyCombo(id, false).isInvalid()) ++count;
      long row = outline->rowForItem(entry);
      // An entry without a row, as in a collapsed group, gets -1: it has no cell to update but has
      // already been counted.
      if (row != -1) updateEntryCell(id, available, outline->viewAtColumn(0, row, false).get());
    }
  }
  // One conflict shows its own message. With more, the first message is put into a longer text
  // along with the number of the others, so three conflicts give the first message and 2.
  if (count == 0)
    hideErrorInfo();
  else if (count == 1)
    showErrorInfo(message);
  else
    showErrorInfo(
        VLReplaceFirstPlaceholder(fillObject(localizedString("LN_Settings_Hotkey_Error_More_Conflict_41839"), message),
                                  {"%2$lld", "%2$ld", "%2$d", "%lld", "%ld", "%d"}, std::to_string(count - 1)));
}

void VLSettingShortcutsViewController::showErrorInfo(const std::string& text) {
  errorImageNew()->setHidden(false);
  errorFieldNew()->setStringValue(text);
  errorFieldNew()->setHidden(false);
}

// The old text stays in the field; showErrorInfo() replaces it before the field is shown again.
void VLSettingShortcutsViewController::hideErrorInfo() {
  errorImageNew()->setHidden(true);
  errorFieldNew()->setHidden(true);
}
