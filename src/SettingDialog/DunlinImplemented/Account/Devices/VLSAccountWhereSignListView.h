#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSLayoutConstraint.h"
#include "AppKit/NSTableViewDataSource.h"
#include "AppKit/NSTableViewDelegate.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignCellDelegate.h"
#include "Starling/VLBaseView.h"

class PVLButton;
class PVLIconButton;
class VLScrollView;
class VLSDeviceManagementDelegate;
class VLSLabel;
class VLSWhereSignViewModel;
class VLTableView;

// The signed-in sessions list under the My Account header: the heading and
// refresh button, a card per session in the host's order, sign-out of all
// and, while encryption is on, the encryption button beside it. The arrow
// keys move between the cards' sign-out buttons. Main thread only.
class VLSAccountWhereSignListView : public VLBaseView,
                                    public NSTableViewDataSource,
                                    public NSTableViewDelegate,
                                    public VLSWhereSignCellDelegate {
 public:
  static constexpr const char* kHeading = "LN_Device_Management_Where_youre_signed_in";
  static constexpr const char* kColumnIdentifier = "whereSignColumn";
  static constexpr double kHeadingHeight = 30;
  static constexpr double kSignOutAllBottom = 20;
  static constexpr double kSignOutAllMinimumWidth = 200;
  static constexpr double kEncryptMinimumWidth = 250;
  static constexpr std::uint16_t kUpArrow = 126;
  static constexpr std::uint16_t kDownArrow = 125;

  static std::shared_ptr<VLSAccountWhereSignListView> make();
  ~VLSAccountWhereSignListView() override;

  std::shared_ptr<VLSDeviceManagementDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLSDeviceManagementDelegate> d) { delegate_ = std::move(d); }

  void updateSignDeviceInfoWithInfos(std::vector<std::shared_ptr<VLSWhereSignViewModel>> infos);
  // The row's model; a new default model for a row outside the list.
  std::shared_ptr<VLSWhereSignViewModel> currentDeviceInfoWithRow(std::int64_t row) const;
  const std::optional<std::vector<std::shared_ptr<VLSWhereSignViewModel>>>& signDeviceInfoArray() const {
    return signDeviceInfoArray_;
  }
  void refreshEncryptButton(bool show);

  // Table.
  std::int64_t numberOfRowsInTableView(NSTableView& tableView) override;
  double tableViewHeightOfRow(NSTableView& tableView, std::int64_t row) override;
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView& tableView, NSTableColumn* column,
                                                      std::int64_t row) override;
  bool tableViewShouldSelectRow(NSTableView&, std::int64_t) override { return false; }

  // Focus.
  bool acceptsFirstResponder() const override { return true; }
  bool becomeFirstResponder() override;
  void viewDidMoveToWindow() override;
  bool hasKeyDownMonitor() const { return keyDownMonitor_.has_value(); }

  // A card's confirmed sign-out goes on only while its row still shows the
  // session the user confirmed.
  void cellSignOutButtonDidClick(std::int64_t row, bool isSignOut,
                                 const std::shared_ptr<VLSWhereSignViewModel>& shown) override;
  void refreshIconButtonAction();
  // Step 1 of signing out every session: the confirmation.
  void signOutAllButtonAction();

  const std::shared_ptr<VLSLabel>& titleTextFeild() const { return titleTextFeild_; }
  const std::shared_ptr<PVLIconButton>& refreshIconButton() const { return refreshIconButton_; }
  void setRefreshIconButton(std::shared_ptr<PVLIconButton> b) { refreshIconButton_ = std::move(b); }
  const std::shared_ptr<PVLButton>& signOutAllButton() const { return signOutAllButton_; }
  void setSignOutAllButton(std::shared_ptr<PVLButton> b) { signOutAllButton_ = std::move(b); }
  const std::shared_ptr<PVLButton>& encryptButton() const { return encryptButton_; }
  const std::shared_ptr<VLTableView>& infoTableView() const { return infoTableView_; }
  const std::shared_ptr<VLScrollView>& scrollView() const { return scrollView_; }

 private:
  void build();
  // Walks the rows from start by direction to the first enabled, shown
  // sign-out button and makes it the window's first responder.
  bool focusStep(std::int64_t start, int direction);
  // Whether the card a row would get now has a sign-out button the keyboard
  // can take, read from its model without making the card.
  bool newCardCanSignOut(std::int64_t row) const;
  std::optional<NSEvent> handleKeyDown(const NSEvent& event);
  void pinScrollBottom(double offset);
  void removeKeyDownMonitor();

  std::weak_ptr<VLSDeviceManagementDelegate> delegate_;
  std::shared_ptr<VLSLabel> titleTextFeild_;
  std::shared_ptr<PVLIconButton> refreshIconButton_;
  std::shared_ptr<VLTableView> infoTableView_;
  std::shared_ptr<VLScrollView> scrollView_;
  std::shared_ptr<PVLButton> signOutAllButton_;
  std::shared_ptr<PVLButton> encryptButton_;
  std::optional<std::vector<std::shared_ptr<VLSWhereSignViewModel>>> signDeviceInfoArray_;
  std::optional<std::string> keyDownMonitor_;
};
