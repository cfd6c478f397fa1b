#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AppKit/NSWindowDelegate.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoDelegate.h"
#include "Encrypt/Outline/VLEncryptWindowProtocol.h"
#include "Encrypt/Panel/VLEncryptButtonsView.h"
#include "Encrypt/VLEncryptWindowType.h"
#include "Foundation/NSObject.h"
#include "Starling/VLToast.h"

class NSTreeNode;
class PVLToastCoordinator;
class VLBaseView;
class VLEncryptAlertCtrl;
class VLEncryptDataFactory;
class VLEncryptIdentityData;
class VLEncryptInfoContentView;
class VLEncryptKeyViewCtrl;
class VLEncryptMoreInfoViewCtrl;
class VLEncryptStoreData;
class VLEncryptTopView;
class VLIMTrackingScrollView;
class VLPlainWindow;

// The window every encryption window is made from: a fixed 600 x 500 plain
// window with a scrolling title and list over a bar of buttons, one panel
// at a time in its alert-view slot, and its own toasts. It is shown while it
// hangs on a host window. Subclasses fill the content of each type.
class VLEncryptBaseWindowCtrl : public NSObject,
                                public NSWindowDelegate,
                                public VLEncryptButtonsProtocol,
                                public VLEncryptWindowProtocol,
                                public VLEncryptMoreInfoDelegate {
 public:
  static constexpr double kWidth = 600, kHeight = 500, kScrollHeight = 430, kBarHeight = 70;
  static constexpr double kListInset = 40, kListTopGap = 16;
  static constexpr int kScrollViewType = 6;
  static constexpr double kInfoToastSeconds = 9.0;

  // Builds the window and its views, then lets the subclass configure it.
  template <class T>
  static std::shared_ptr<T> make() {
    auto ctrl = std::make_shared<T>();
    ctrl->initWindow();
    return ctrl;
  }
  // Use make(); public for make_shared.
  VLEncryptBaseWindowCtrl();
  ~VLEncryptBaseWindowCtrl() override;

  // Subclass steps.
  virtual void cleanUp() {}
  virtual bool isEscrow() const { return false; }
  virtual void configWindow() {}
  // Closes the key panel, the Save spinner and the toasts, then leaves the host.
  virtual void close();
  virtual void updateWindowWithType(VLEncryptWindowType type);
  std::string getAdminContactInfo(const std::shared_ptr<NSObject>& info) override;
  virtual void onSaveButtonClicked() {}
  virtual void onShowInputKeyView(bool inputMode) { (void)inputMode; }
  virtual void generateBackupKey() {}

  std::shared_ptr<VLPlainWindow> window() const { return window_; }
  bool isShown() const;
  VLEncryptWindowType currentType() const { return type_; }
  virtual void resetUI();
  bool disabledKeyButtons() const { return disabledKeyButtons_; }
  void setDisabledKeyButtons(bool on) { disabledKeyButtons_ = on; }

  // The list and the scroll area.
  void reloadContentList(std::shared_ptr<NSTreeNode> root);
  void showLoadingIndicator(bool show);
  void updateScrollHeight();
  void resetScrollHeight();

  // Toasts on this window.
  void showToastWithType(VLToastType type, const std::string& text, bool autoDisappear);
  void showErrorToast(const std::string& text) { showToastWithType(VLToastTypeError, text, false); }
  void showInfoToast(const std::string& text) { showToastWithType(VLToastTypeInformation, text, true); }
  std::shared_ptr<PVLToastCoordinator> toastCoordinator();

  // Panels in the alert-view slot.
  void showInputKeyView(bool inputMode);
  void showAddKeyWindow() override { showInputKeyView(false); }
  bool isShowingKeyView() const;
  bool isShowingAddKeyView() const;
  void showMoreInfoView(const std::shared_ptr<NSObject>& info) override;
  void showAlertViewWithContent(const std::string& content, bool isRedConfirm, std::function<void()> actionConfirm);
  void showSaveLoadingIndicator(bool show);

  // From the bar and the list.
  void onButtonClicked(VLButton& sender) override;
  void onEncryptCheckButtonClick(NSButton& sender) override;
  void focusOnButtonWhenTab() override;
  // Escape closes the platform window; the controller's close order runs first.
  void windowWillClose(const NSNotification& notification) override;

  std::shared_ptr<VLEncryptTopView> topView() const { return topView_; }
  std::shared_ptr<VLEncryptInfoContentView> infoContentView() const { return infoContentView_; }
  std::shared_ptr<VLEncryptButtonsView> bottomView() const { return bottomView_; }
  std::shared_ptr<VLIMTrackingScrollView> scrollView() const { return scrollView_; }
  std::shared_ptr<VLBaseView> scrollContentView() const { return scrollContentView_; }
  std::shared_ptr<VLEncryptKeyViewCtrl> inputKeyViewCtrl();
  std::shared_ptr<VLEncryptKeyViewCtrl> existingInputKeyViewCtrl() const { return inputKeyViewCtrl_; }
  VLEncryptDataFactory& dataFactory();
  std::shared_ptr<VLEncryptMoreInfoViewCtrl> moreInfoViewCtrl() const { return moreInfoViewCtrl_; }
  std::shared_ptr<VLEncryptAlertCtrl> alertViewCtrl() const { return alertViewCtrl_; }

  std::shared_ptr<VLEncryptIdentityData> identityData() const { return identityData_; }
  virtual void setIdentityData(std::shared_ptr<VLEncryptIdentityData> data) { identityData_ = std::move(data); }
  std::shared_ptr<VLEncryptStoreData> storeData() const { return storeData_; }
  void setStoreData(std::shared_ptr<VLEncryptStoreData> data) { storeData_ = std::move(data); }
  bool isSaveLoadingForTesting() const;

 protected:
  void initWindow();

 private:
  void setupViews();

  std::shared_ptr<VLPlainWindow> window_;
  VLEncryptWindowType type_ = VLEncryptWindowTypeActivity;
  bool disabledKeyButtons_ = false;
  bool closing_ = false;
  std::shared_ptr<VLIMTrackingScrollView> scrollView_;
  std::shared_ptr<VLBaseView> scrollContentView_;
  std::shared_ptr<VLEncryptTopView> topView_;
  std::shared_ptr<VLEncryptInfoContentView> infoContentView_;
  std::shared_ptr<VLEncryptButtonsView> bottomView_;
  std::shared_ptr<VLEncryptKeyViewCtrl> inputKeyViewCtrl_;
  std::unique_ptr<VLEncryptDataFactory> dataFactory_;
  std::shared_ptr<VLEncryptMoreInfoViewCtrl> moreInfoViewCtrl_;
  std::shared_ptr<VLEncryptAlertCtrl> alertViewCtrl_;
  std::shared_ptr<PVLToastCoordinator> toastCoordinator_;
  std::shared_ptr<VLEncryptIdentityData> identityData_;
  std::shared_ptr<VLEncryptStoreData> storeData_;
};
