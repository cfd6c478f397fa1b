#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSTableView.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLIMTrackingScrollView.h"

class NSEvent;
class VLAlertPanel;
class VLBaseView;
class VLButton;
class VLHostInfo;
class VLLabel;
class VLXProcValueReceiver;

// The hosts the user allowed to unmute them, shown as the Settings window's
// alert view by the Meetings & Webinars tab: one permission is withdrawn at
// a time, with a confirmation when it is the current meeting's host while
// the user has joined its audio. Each showing reads the list afresh; Cancel
// takes the dialog off the window and, when the last reading found no one,
// has the Meetings page redraw its list. Main thread.
class VLUnmuteAudioPrivacyViewController : public VLBaseViewController,
                                           public NSTableViewDelegate,
                                           public NSTableViewDataSource,
                                           public VLIMTrackingScrollViewDelegate {
 public:
  // Attaches the receiver of the meeting's joined-audio value.
  VLUnmuteAudioPrivacyViewController();
  ~VLUnmuteAudioPrivacyViewController() override;

  void setRelayoutBlock(std::function<void()> block) { relayoutBlock_ = std::move(block); }
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear() override;

  void reloadTableView();
  // The selected row's host id; nullopt without a selection inside the list.
  std::optional<std::string> getSelectUid();
  void cancelButtonClick() { dismiss(); }
  void removeButtonClick();
  bool hasAllowedUnmutePrivacyForHostID(const std::optional<std::string>& hostID);
  bool hasJoinAudioSession();
  void removeAllowedUnmutePrivacyHostInfo(const std::string& hostID);
  void updateButtonState();
  void dismiss();
  void updateTableCellByRow(std::int64_t row, bool hoverSelected);
  void cleanUp();

  std::int64_t numberOfRowsInTableView(NSTableView& tableView) override;
  double tableViewHeightOfRow(NSTableView& tableView, std::int64_t row) override;
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView& tableView, NSTableColumn* column,
                                                      std::int64_t row) override;
  std::shared_ptr<NSTableRowView> tableViewRowViewForRow(NSTableView& tableView, std::int64_t row) override;
  void tableViewSelectionDidChange(const NSNotification& notification) override;
  void updateWhenMouseMove(const NSEvent& event) override;
  void updateWhenMouseExited(const NSEvent& event) override;

  // Views, each made on first use where the dialog does so.
  const std::shared_ptr<NSTableView>& tableView();
  const std::shared_ptr<VLIMTrackingScrollView>& scrollView() { return tableView(), scrollView_; }
  const std::shared_ptr<VLBaseView>& contentBgView();
  const std::shared_ptr<VLButton>& cancelButton();
  const std::shared_ptr<VLButton>& removeButton();
  const std::shared_ptr<VLLabel>& noDataLabel();
  const std::shared_ptr<VLLabel>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<VLLabel>& descriptionLabel() const { return descriptionLabel_; }
  const std::shared_ptr<VLAlertPanel>& confirmAlert() const { return confirmAlert_; }
  const std::vector<std::shared_ptr<VLHostInfo>>& dataSourceArray() const { return dataSourceArray_; }
  std::int64_t lastHoverSelectRow() const { return lastHoverSelectRow_; }
  bool needRelayoutUIForTesting() const { return needRelayoutUI_; }

 private:
  void setupSubViews();
  static std::shared_ptr<VLLabel> labelWithString(const std::string& text);
  void showConfirmation(const std::string& hostID);

  bool needRelayoutUI_ = false;
  std::function<void()> relayoutBlock_;
  std::shared_ptr<VLLabel> titleLabel_, descriptionLabel_, noDataLabel_;
  std::shared_ptr<VLButton> cancelButton_, removeButton_;
  std::shared_ptr<VLBaseView> contentBgView_;
  std::shared_ptr<NSTableView> tableView_;
  std::shared_ptr<VLIMTrackingScrollView> scrollView_;
  std::vector<std::shared_ptr<VLHostInfo>> dataSourceArray_;
  std::int64_t lastHoverSelectRow_ = -1;
  std::shared_ptr<VLAlertPanel> confirmAlert_;
  std::shared_ptr<VLXProcValueReceiver> joinAudioValue_;
};
