#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSTextFieldDelegate.h"
#include "Starling/VLBaseView.h"

class NSTextField;
class VLButton;
class VLStackView;
class VLTextField;

// Told whether all eight groups of the key are complete.
class VLEncryptKeyViewProtocol {
 public:
  virtual ~VLEncryptKeyViewProtocol() = default;
  virtual void onConfirmButtonShouldEnabled(bool enabled) { (void)enabled; }
};

// The backup key as eight groups of four characters, five fields over three.
// Display mode shows a generated key read-only with a copy button; input
// mode takes a key: typing moves from group to group and a paste is dealt
// out over the following groups. The fields are secret text.
class VLEncryptInputView : public VLBaseView, public NSTextFieldDelegate {
 public:
  static constexpr int kGroups = 8, kGroupLength = 4, kFirstRow = 5;

  // Use make(); public for make_shared.
  explicit VLEncryptInputView(NSRect frame = {});
  ~VLEncryptInputView() override;
  static std::shared_ptr<VLEncryptInputView> make(NSRect frame);

  void setDelegate(std::weak_ptr<VLEncryptKeyViewProtocol> delegate) { delegate_ = std::move(delegate); }
  // The groups joined by single spaces, empty groups left out.
  std::string backupKey() const;
  void setBackupKey(const std::string& key);
  void updateToInputKeyMode(bool input);
  void clearAllFields();
  std::shared_ptr<VLTextField> firstTextField() const { return fields_.front(); }
  std::shared_ptr<VLTextField> getNextField(const NSTextField* field) const;
  void hoverNextField(const NSTextField* field);
  void fillFollowTextFields(const NSTextField* field);
  void checkFieldsFillStatus();
  void copyCode();
  void controlTextDidChange(const NSNotification& notification) override;

  const std::vector<std::shared_ptr<VLTextField>>& encryptionFields() const { return fields_; }
  std::shared_ptr<VLButton> cpButton() const { return cpButton_; }

 private:
  void initSubviews();
  long indexOf(const NSTextField* field) const;
  void focus(const std::shared_ptr<NSView>& view);

  std::weak_ptr<VLEncryptKeyViewProtocol> delegate_;
  std::shared_ptr<VLStackView> firstStackView_, secondStackView_;
  std::vector<std::shared_ptr<VLTextField>> fields_;
  std::shared_ptr<VLButton> cpButton_;
};
