// The older device list: the messenger's chat devices, their rows, the
// list's views, and the messenger's events.
#include "App/IVLPTHelper.h"
#include "App/IVLSwitchAccountMgr.h"
#include "App/IVeltMessenger.h"
#include "AppKit/NSTableColumn.h"
#include "Base/VLSettingLog.h"
#include "Foundation/VLThreadCheck.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSettingAccountDeviceCellView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSettingAccountDeviceInfo.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "SettingDialog/SideBar/VLSettingSideBarRowView.h"
#include "SettingDialog/Widgets/VLTableScrollView.h"
#include "Starling/Button.h"
#include "Starling/PVLButton.h"
#include "Starling/PVLIconButton.h"
#include "Starling/PVLLine.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLLabel.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTableView.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {
using Self = VLSettingAccountViewController;
using A = NSLayoutConstraint::Attribute;
using Make = VLConstraintMaker;
constexpr int kAlignmentNatural = 4;
constexpr double kRowHeight = 30;
constexpr double kListHeight = 236;
// Far below AppKit's required 1000, so the height gives way when a stronger constraint on the
// frame disagrees.
constexpr double kListHeightPriority = 100;
constexpr std::int32_t kTrackingTypeButton = 8;
constexpr std::int32_t kTrackRefresh = 117;
constexpr const char* kRowViewIdentifier = "RowView";

IVeltMessenger* messenger() {
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  return helper ? helper->getMessenger() : nullptr;
}

bool hidesSignOut() {
  auto mgr = VLRouterCenter::shared().singletonForProtocol<IVLSwitchAccountMgr>();
  return mgr && mgr->shouldHideSwitchAccountAndSignOut();
}

// Old views leave the page; the new one takes the slot.
template <class V>
void replace(std::shared_ptr<V>& slot, std::shared_ptr<V> made) {
  // Without this the old view would stay on the page beside the new one, since its superview holds
  // it too.
  if (slot) slot->removeFromSuperview();
  slot = std::move(made);
}
}  // namespace

void Self::reloadDeviceLlistInfo(bool) {
  VL_CHECK_MAIN_THREAD();
  // The two modes have separate lists. The older one passes true: it draws what the messenger has
  // now and asks for a newer list, which comes back through Notify_MyDeviceListInfoReady().
  if (enableNewDeviceManagementUI())
    reloadWhereYouSignListWithRefresh();
  else
    reloadListWithRefresh(true);
}

// The one path by which messenger data reaches the table: copy the list, drop the unlisted kinds,
// redraw, then fit the page's height. With refresh set it also sends a request, so the event
// handlers pass false.
void Self::reloadListWithRefresh(bool refresh) {
  VL_CHECK_MAIN_THREAD();
  if (!hasAppeared_) return;
  // Without a messenger the earlier rows stay, and the table is still redrawn from them.
  if (auto* m = messenger()) {
    std::vector<vDeviceInfo> devices;
    m->GetMyDeviceList(&devices);
    // Cleared because rows are appended below: types 0, 2, 5, 3 leave two rows, and a second call
    // would otherwise leave four.
    arrDeviceList_.clear();
    for (const auto& d : devices) {
      // The host's own kinds, never listed.
      if (d.resourceType == 0 || d.resourceType == 5) continue;
      arrDeviceList_.push_back(VLSettingAccountDeviceInfo::deviceInfoWithInfo(d));
    }
    if (refresh) refreshOldDeviceList();
  }
  // The table exists only after setDeviceListView(); until then the records wait in
  // arrDeviceList_, and the reloadData() made there picks them up.
  if (tabDeviceList_) {
    tabDeviceList_->reloadData();
    tabDeviceList_->sizeToFit();
  }
  refreshViewHeight();
}

void Self::refreshOldDeviceList() {
  VL_CHECK_MAIN_THREAD();
  if (auto* m = messenger()) m->RefreshMyDeviceList();
}

void Self::onRefresh() {
  VL_CHECK_MAIN_THREAD();
  trackSettingInteractionWithName(kTrackRefresh, kTrackingTypeButton, nullptr, nullptr);
  // Only the request goes out here; the rows change when the messenger's answer calls
  // reloadListWithRefresh(false).
  refreshOldDeviceList();
}

// Builds the list from top to bottom, each view pinned to one already on the page, so a step
// cannot move above the view it names: line, title, column heads, frame, table, then the two
// buttons. It can run again: replace() swaps the old views out, while the line is kept and only
// gets new constraints.
void Self::setDeviceListView() {
  VL_CHECK_MAIN_THREAD();
  auto page = view();
  std::weak_ptr<Self> weak = strongSelf(this);

  auto line = horizontalLine();
  if (!line->superview()) page->addSubview(line);
  vl_remakeConstraints(line, [&](Make& m) {
    m.leading().equalTo(page, A::Leading).offset(40);
    m.trailing().equalTo(page, A::Trailing).offset(-40);
    m.height().equalTo(1);
    // The line hangs under the smart-recognition block when that is on and built, otherwise under
    // the advanced-feature button, with a gap of 16 or 40 points.
    if (VLSettingAccountTab::isSmartRecognitionEnable() && smartRecognitionView_)
      m.top().equalTo(smartRecognitionView_, A::Bottom).offset(16);
    else
      m.top().equalTo(accountAdvanceFeatureButton_, A::Bottom).offset(40);
  });

  auto title =
      createLabelWithAlignment(kAlignmentNatural, NSFont::boldSystemFontOfSize(13), NSColor::withToken("controlColor"));
  title->setTextColor(VLHexColor(0x747487, 0xF5F5F5));
  title->setStringValue(localizedString("LN_DevicesList_78082"));
  replace(txtDeviceTitle_, std::shared_ptr<NSTextField>(title));
  page->addSubview(txtDeviceTitle_);
  vl_remakeConstraints(txtDeviceTitle_, [&](Make& m) {
    m.top().equalTo(line, A::Bottom).offset(40);
    m.leading().equalTo(line, A::Leading);
  });

  auto column = [&](const char* key) {
    auto label =
        createLabelWithAlignment(kAlignmentNatural, fontWithTypograph(6, false), NSColor::withToken("controlColor"));
    label->setTextColor(VLHexColor(0x747487, 0x858585));
    label->setStringValue(localizedString(key));
    return std::shared_ptr<NSTextField>(label);
  };
  replace(txtDeviceName_, column("LN_DevicesName_78082"));
  page->addSubview(txtDeviceName_);
  vl_remakeConstraints(txtDeviceName_, [&](Make& m) {
    m.leading().equalTo(txtDeviceTitle_, A::Leading).offset(16);
    m.top().equalTo(txtDeviceTitle_, A::Bottom).offset(20);
  });
  replace(txtDeviceStatus_, column("LN_DevicesStatus_78082"));
  page->addSubview(txtDeviceStatus_);
  vl_remakeConstraints(txtDeviceStatus_, [&](Make& m) {
    // The status head starts 200 points after the name head: 216 against 16, both from the title's
    // leading edge.
    m.leading().equalTo(txtDeviceTitle_, A::Leading).offset(216);
    m.centerY().equalTo(txtDeviceName_, A::CenterY);
  });

  auto frame = std::make_shared<VLBaseView>();
  frame->layer().borderWidth = 1;
  frame->layer().cornerRadius = 16;
  frame->layer().borderColor = VLHexColor(0xEBEEF4, 0x3D3D3D);
  replace(devicesListBaseView_, frame);
  page->addSubview(frame);
  vl_remakeConstraints(frame, [&](Make& m) {
    m.leading().equalTo(txtDeviceTitle_, A::Leading);
    m.trailing().equalTo(line, A::Trailing);
    m.top().equalTo(txtDeviceName_, A::Bottom).offset(8);
    m.height().equalTo(kListHeight).priority(kListHeightPriority);
  });

  auto table = std::make_shared<VLTableView>();
  table->addTableColumn(std::make_shared<NSTableColumn>("VLDevicesColumn"));
  table->setHeaderView(false);
  table->setBackgroundColor(StarlingColor::vlBackground());
  table->setAccessibilityRoleDescription(localizedString("LN_DevicesList_78082") + ", table,");
  // The page holds the table, so the table points back weakly; strong pointers both ways would
  // keep the two alive for ever.
  table->setDelegate(std::weak_ptr<NSTableViewDelegate>(strongSelf(this)));
  table->setDataSource(std::weak_ptr<NSTableViewDataSource>(strongSelf(this)));
  // No replace() here: the old table is the document view of the old scroll view and leaves the
  // page with it below.
  tabDeviceList_ = table;
  // A new table asks its data source as it first shows; the stand-in's asks at reloadData.
  table->reloadData();
  auto scroll = std::make_shared<VLTableScrollView>();
  scroll->setBorderType(NSNoBorder);
  scroll->setHasHorizontalScroller(true);
  scroll->setHasVerticalScroller(true);
  scroll->setAutohidesScrollers(true);
  scroll->setDocumentView(table);
  scroll->setTableView(table);
  replace(tabDeviceListScrollView_, scroll);
  frame->addSubview(scroll);
  vl_remakeConstraints(scroll, [&](Make& m) {
    m.leading().equalTo(frame, A::Leading).offset(1);
    m.trailing().equalTo(frame, A::Trailing).offset(-1);
    m.top().equalTo(frame, A::Top).offset(5);
    m.bottom().equalTo(frame, A::Bottom).offset(-5);
  });

  auto refresh = PVLIconButton::buttonWithImage(resourceNamedImage("setting_refresh"), 2, 1, [weak](NSControl&) {
    if (auto self = weak.lock()) self->onRefresh();
  });
  refresh->setToolTip(localizedString("Refresh"));
  replace(refreshButton_, refresh);
  page->addSubview(refresh);
  vl_remakeConstraints(refresh, [&](Make& m) {
    m.width().equalTo(20);
    m.height().equalTo(20);
    m.centerY().equalTo(txtDeviceTitle_, A::CenterY);
    m.trailing().equalTo(scroll, A::Trailing);
  });

  auto signOutAll = PVLButton::buttonWithLabel(localizedString("LN_SignOutAll_78082"), 3, 1);
  signOutAll->setForbidTracking(true);
  // The action needs its own button, and the button stores the action: a strong capture would be a
  // cycle that never frees it.
  std::weak_ptr<PVLButton> weakButton = signOutAll;
  signOutAll->setAction([weak, weakButton](NSControl&) {
    if (auto self = weak.lock()) self->onSignOutAll(weakButton.lock());
  });
  // Hidden, not left out: loadEncryptButton() aligns its own button and line to this one, which
  // needs it on the page either way.
  signOutAll->setHidden(hidesSignOut());
  replace(btnSignOutAll_, signOutAll);
  page->addSubview(signOutAll);
  vl_remakeConstraints(signOutAll, [&](Make& m) {
    m.trailing().equalTo(scroll, A::Trailing);
    m.top().equalTo(frame, A::Bottom).offset(10);
  });
}

// Row numbers are indexes into arrDeviceList_, so a change to the array has to be followed by
// reloadData(); reloadListWithRefresh() does both in one go.
std::int64_t Self::numberOfRowsInTableView(NSTableView&) { return static_cast<std::int64_t>(arrDeviceList_.size()); }

double Self::tableViewHeightOfRow(NSTableView&, std::int64_t) { return kRowHeight; }

bool Self::tableViewShouldSelectRow(NSTableView&, std::int64_t row) {
  // With three records, rows 0 to 2 pass; -1 and 3 are refused before the cast to an unsigned
  // index.
  if (row < 0 || row >= static_cast<std::int64_t>(arrDeviceList_.size())) return false;
  const auto& record = *arrDeviceList_[static_cast<std::size_t>(row)];
  // The current session can't be picked, nor one whose record doesn't support signing out.
  return record.isSupportedSignOut() && !record.isCurrentSession();
}

std::shared_ptr<NSView> Self::tableViewViewForTableColumn(NSTableView& tableView, NSTableColumn*, std::int64_t row) {
  if (row < 0 || row >= static_cast<std::int64_t>(arrDeviceList_.size())) return nullptr;
  // Asks for a reusable cell under this identifier first; a new cell must be given the same
  // identifier, or it would never be found for reuse.
  auto cell = std::dynamic_pointer_cast<VLSettingAccountDeviceCellView>(
      tableView.makeViewWithIdentifier(VLSettingAccountDeviceCellView::kIdentifier, this));
  if (!cell) {
    cell = VLSettingAccountDeviceCellView::make();
    cell->setIdentifier(VLSettingAccountDeviceCellView::kIdentifier);
  }
  // Runs for new and reused cells alike, since a reused one still carries its former row's device
  // and button state.
  cell->updateDeviceInfo(arrDeviceList_[static_cast<std::size_t>(row)]);
  cell->actionButton()->setHidden(hidesSignOut());
  return cell;
}

std::shared_ptr<NSTableRowView> Self::tableViewRowViewForRow(NSTableView& tableView, std::int64_t) {
  if (auto reused =
          std::dynamic_pointer_cast<NSTableRowView>(tableView.makeViewWithIdentifier(kRowViewIdentifier, this)))
    return reused;
  auto row = std::make_shared<VLSettingSideBarRowView>(NSRect{});
  row->setIdentifier(kRowViewIdentifier);
  row->setLightSelection(true);
  return row;
}

// The messenger's events arrive on the main thread; none asks for a refresh,
// or the answer to one would ask again.
void Self::Notify_MyDeviceListInfoReady() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogEmpty();
  reloadListWithRefresh(false);
}

void Self::Notify_MyDeviceListPresenceChange(const void*) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogEmpty();
  reloadListWithRefresh(false);
}

void Self::Notify_MyDeviceListMultiPresenceChange(const void*) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogEmpty();
  reloadListWithRefresh(false);
}

void Self::Notify_DeviceSignedOut(std::int32_t isSuccess, const void*) {
  VL_CHECK_MAIN_THREAD();
  // The list is read again on failure too; the result is only logged, and the messenger's list
  // decides which rows remain.
  VLSettingLog("isSuccess: %d", isSuccess);
  reloadListWithRefresh(false);
}

void Self::onRevokeXmppToken(const void*, std::uint32_t result) {
  VL_CHECK_MAIN_THREAD();
  // Result 0 is success: the messenger's code becomes the bool that the one-argument overload
  // takes.
  onRevokeXmppToken(result == 0);
}
