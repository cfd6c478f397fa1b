#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Encrypt/Panel/VLEncryptInputView.h"
#include "Foundation/NSObject.h"

class NSProgressIndicator;
class NSWindow;
class VLBaseView;
class VLButton;
class VLEncryptTopView;
class VLLoadingButton;

// The backup-key panel shown in an encryption window's alert-view slot: a
// generated key to save (show-key mode) or a key to enter (input mode). The
// owner sets what confirming runs and closes the panel.
class VLEncryptKeyViewCtrl : public NSObject, public VLEncryptKeyViewProtocol {
 public:
  static std::shared_ptr<VLEncryptKeyViewCtrl> make();

  std::shared_ptr<VLBaseView> view() const { return view_; }
  void updateToInputKeyMode(bool inputMode);
  bool isInputKeyMode() const { return isInputKeyMode_; }
  void setIsInputKeyMode(bool on) { isInputKeyMode_ = on; }
  std::string backupKey() const { return keyInputView_->backupKey(); }
  void setBackupKey(const std::string& key) { keyInputView_->setBackupKey(key); }
  void showLoadingIndicator(bool show);
  // Empties the key, gives the confirm button back, empties the slot.
  void close();
  void onConfirmButtonClick();
  void onCancelButtonClick() { close(); }
  void onConfirmButtonShouldEnabled(bool enabled) override;
  void setActionConfirm(std::function<void()> action) { actionConfirm_ = std::move(action); }
  // Only under a detail window; nothing else shows the panel's toasts.
  void showInfoToast(const std::string& text);

  std::shared_ptr<VLEncryptTopView> topView() const { return topView_; }
  std::shared_ptr<VLEncryptInputView> keyInputView() const { return keyInputView_; }
  std::shared_ptr<NSProgressIndicator> loadingIndicator() const { return loadingIndicator_; }
  std::shared_ptr<VLButton> cancelButton() const { return cancelButton_; }
  std::shared_ptr<VLLoadingButton> confirmButton() const { return confirmButton_; }

 private:
  void setupViews();
  // The window whose slot holds the panel, or nil.
  std::shared_ptr<NSWindow> hostingWindow() const;

  bool isInputKeyMode_ = false;
  std::function<void()> actionConfirm_;
  std::shared_ptr<VLBaseView> view_;
  std::shared_ptr<VLEncryptTopView> topView_;
  std::shared_ptr<VLEncryptInputView> keyInputView_;
  std::shared_ptr<NSProgressIndicator> loadingIndicator_;
  std::shared_ptr<VLButton> cancelButton_;
  std::shared_ptr<VLLoadingButton> confirmButton_;
};
