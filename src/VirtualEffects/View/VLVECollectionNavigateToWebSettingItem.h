#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSEvent.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"

// Stands in a section's place while its feature is off for the account: a
// centred title naming the feature and a row whose link asks the host to
// open the account's meeting settings on the web. Its views are made on
// first read and built once. Main thread only.
class VLVECollectionNavigateToWebSettingItem : public NSCollectionViewItem {
 public:
  static constexpr const char* kGoTo = "LN_VEGoTo_734632";
  static constexpr const char* kGoToSettings = "LN_VEGotoMeetingSettings_734632";
  static constexpr const char* kOpenNewImage = "NewUI_Setting_OpenNew";
  static constexpr const char* kOpenBrowserNote = "Noti_Open_Browser";
  static constexpr std::uint16_t kSpaceKey = 49;

  void loadViewIfNeeded();
  void loadView();
  void viewDidLoad();
  void initSubviews();
  // 0 backgrounds, 1 filters, 2 avatars; the same value again does nothing.
  void setItemType(std::int64_t type);
  std::int64_t itemType() const { return itemType_; }
  // The title for the type; any other value keeps the one shown.
  void updateView();
  void keyDown(const NSEvent& event);
  void onGotoSettingButton();

  const std::shared_ptr<VLLabel>& titleLabel();
  const std::shared_ptr<VLBaseView>& descriptionView();
  const std::shared_ptr<VLLabel>& descriptionLabel();
  const std::shared_ptr<VLButton>& gotoSettingButton();
  std::string text() { return titleLabel()->stringValue(); }

 protected:
  // The copy's request for the web settings; NO when it could not ask.
  virtual bool requestWebSettings();

 private:
  bool loaded_ = false;
  std::int64_t itemType_ = 0;
  std::shared_ptr<VLLabel> titleLabel_;
  std::shared_ptr<VLBaseView> descriptionView_;
  std::shared_ptr<VLLabel> descriptionLabel_;
  std::shared_ptr<VLButton> gotoSettingButton_;
};
