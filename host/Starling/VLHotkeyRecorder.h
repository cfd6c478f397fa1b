#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSControl.h"
#include "Foundation/NSError.h"
#include "Starling/VLHotkeyCombo.h"

class VLHotkeyRecorder;

class VLHotkeyRecorderDelegate {
 public:
  virtual ~VLHotkeyRecorderDelegate() = default;
  virtual void hotkeyRecorderIdentifierChanged(VLHotkeyRecorder& recorder) { (void)recorder; }
  virtual bool respondsToShouldBeginRecording() const { return false; }
  virtual bool hotkeyRecorderShouldBeginRecording(VLHotkeyRecorder& recorder) {
    (void)recorder;
    return true;
  }
  // YES lets the recorder take the combination.
  virtual bool hotkeyRecorderCanRecordCombo(VLHotkeyRecorder& recorder, const VLHotkeyCombo& combo,
                                            const NSErrorPtr& error) {
    (void)recorder, (void)combo, (void)error;
    return true;
  }
  // Asked for a taken combination: YES keeps it marked as conflicting.
  virtual bool hotkeyRecorderCacheRecordComboWithConflictFlag(VLHotkeyRecorder& recorder, const VLHotkeyCombo& combo,
                                                              const NSErrorPtr& error) {
    (void)recorder, (void)combo, (void)error;
    return false;
  }
  virtual void hotkeyRecorderDidEndRecording(VLHotkeyRecorder& recorder) { (void)recorder; }
  virtual void hotkeyRecorderDidClearRecording(VLHotkeyRecorder& recorder) { (void)recorder; }
};

// The kit's key-combination recorder. It edits one id's local or global
// combination in the hot-key configuration and reads it from there on every
// question, so a restore shows at once.
class VLHotkeyRecorder : public NSControl {
 public:
  using NSControl::NSControl;
  bool acceptsFirstResponder() const override { return true; }

  std::shared_ptr<VLHotkeyRecorderDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLHotkeyRecorderDelegate> delegate) { delegate_ = std::move(delegate); }
  // Tells the delegate (hotkeyRecorderIdentifierChanged), which sets the rules.
  void setIdentifier(const std::string& identifier, bool global);
  const std::string& hkIdentifier() const { return identifier_; }
  bool isGlobal() const { return global_; }
  VLHotkeyCombo hotkeyCombo() const;
  bool isInvalid() const { return hotkeyCombo().isInvalid(); }
  bool isHovered() const { return hovered_; }
  void setHovered(bool hovered) { hovered_ = hovered; }
  // A fixed text shown in place of the combination.
  const std::string& specifiedTitle() const { return specifiedTitle_; }
  void setSpecifiedTitle(std::string title) { specifiedTitle_ = std::move(title); }
  void setAllowedModifierFlags(std::uint64_t allowed, std::uint64_t required, bool allowsEmpty) {
    allowed_ = allowed, required_ = required, allowsEmpty_ = allowsEmpty;
  }
  std::uint64_t allowedModifierFlags() const { return allowed_; }
  bool allowsEmptyModifierFlags() const { return allowsEmpty_; }

  // The user types a combination: modifiers outside the allowed ones are
  // dropped; a combination the rules refuse is not taken. Then the delegate
  // decides (can-record; for a taken combination, whether to keep it marked),
  // the combination is stored and the recording ends. YES when stored.
  bool recordComboForTesting(const VLHotkeyCombo& combo);
  // The user clears the combination.
  void clearForTesting();

 protected:
  std::string describeSelf() const override;

 private:
  std::weak_ptr<VLHotkeyRecorderDelegate> delegate_;
  std::string identifier_;
  bool global_ = false;
  bool hovered_ = false;
  std::string specifiedTitle_;
  std::uint64_t allowed_ = effectiveModifierFlags, required_ = 0;
  bool allowsEmpty_ = false;
};
