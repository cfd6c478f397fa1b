#include "Starling/VLHotkeyRecorder.h"

#include "Starling/VLHotkeyConfiguration.h"
#include "Starling/VLHotkeyValidator.h"

void VLHotkeyRecorder::setIdentifier(const std::string& identifier, bool global) {
  identifier_ = identifier;
  global_ = global;
  if (auto d = delegate()) d->hotkeyRecorderIdentifierChanged(*this);
}

VLHotkeyCombo VLHotkeyRecorder::hotkeyCombo() const {
  return identifier_.empty() ? VLHotkeyCombo::nullCombo() : VLHotkeyConfiguration::comboForHotkey(identifier_, global_);
}

bool VLHotkeyRecorder::recordComboForTesting(const VLHotkeyCombo& typed) {
  if (!isEnabled() || identifier_.empty()) return false;
  auto d = delegate();
  if (d && d->respondsToShouldBeginRecording() && !d->hotkeyRecorderShouldBeginRecording(*this)) return false;
  auto modifiers = typed.nsEventModifiers() & allowed_;
  bool stored = false;
  if ((modifiers & required_) == required_ && (modifiers != 0 || allowsEmpty_)) {
    VLHotkeyCombo candidate(modifiers, typed.hotkeyCode());
    NSErrorPtr error;
    bool available =
        VLHotkeyValidator::sharedValidator().isAvailableHotkeyCombo(candidate, identifier_, global_, &error);
    if (!d || d->hotkeyRecorderCanRecordCombo(*this, candidate, error)) {
      bool marked = !available && d && d->hotkeyRecorderCacheRecordComboWithConflictFlag(*this, candidate, error);
      candidate.setInvalid(marked);
      VLHotkeyConfiguration::setCombo(candidate, identifier_, global_);
      stored = true;
    }
  }
  if (d) d->hotkeyRecorderDidEndRecording(*this);
  return stored;
}

void VLHotkeyRecorder::clearForTesting() {
  if (!isEnabled() || identifier_.empty()) return;
  VLHotkeyConfiguration::setCombo(VLHotkeyCombo::nullCombo(), identifier_, global_);
  if (auto d = delegate()) d->hotkeyRecorderDidClearRecording(*this);
}

std::string VLHotkeyRecorder::describeSelf() const {
  auto combo = hotkeyCombo();
  std::string text = specifiedTitle_.empty() ? combo.characterSymbol() : specifiedTitle_;
  return "combo=\"" + text + "\"" + (combo.isInvalid() ? " conflict" : "") + (isEnabled() ? "" : " disabled");
}
