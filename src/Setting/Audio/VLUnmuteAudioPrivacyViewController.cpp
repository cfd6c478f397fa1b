#include "Setting/Audio/VLUnmuteAudioPrivacyViewController.h"

#include <cfloat>

#include "AppKit/NSFont.h"
#include "Base/VLSettingLog.h"
#include "Kestrel/VLAlertPanel.h"
#include "Kestrel/VLBaseTableRowView.h"
#include "Kestrel/VLXProcValueReceiver.h"
#include "Merlin/VLLogger.h"
#include "Setting/Audio/VLAudioServiceBackend.h"
#include "Setting/Audio/VLAuthorizationUserCellView.h"
#include "Setting/Audio/VLHostInfo.h"
#include "Starling/NSArray+VLSafe.h"
#include "Starling/NSView+VLLocation.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLLabel.h"
#include "Starling/VLUtil.h"

namespace {
constexpr const char* kJoinedAudioKey = "meeting/audio/joined";
constexpr const char* kColumnIdentifier = "VLColumnIdentifier";
constexpr const char* kRowIdentifier = "AuthorizationUserRowID";
constexpr const char* kCellIdentifier = "AuthorizationUserCellViewID";
constexpr double kRowHeight = 48;
constexpr double kMargin = 32;
constexpr int kTrackingType = 4;
constexpr int kRemoveButtonStyle = 1;
constexpr int kAlertLayoutDirection = 1;
constexpr std::uint32_t kListLight = 0xEDEDF4, kListDark = 0x3D3D3D, kSelected = 0x0E71EB;

NSColor listColor() { return VLHexColor(kListLight, kListDark); }

// A received value's boolValue: a number or a boolean, non-zero.
bool boolValue(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  return value.is_number() && value.get<double>() != 0;
}
}  // namespace

VLUnmuteAudioPrivacyViewController::VLUnmuteAudioPrivacyViewController()
    : joinAudioValue_(VLXProcValueReceiver::receiverWithKey(kJoinedAudioKey, [](const nlohmann::json&) {})) {}

VLUnmuteAudioPrivacyViewController::~VLUnmuteAudioPrivacyViewController() { cleanUp(); }

void VLUnmuteAudioPrivacyViewController::cleanUp() {
  joinAudioValue_.reset();
  if (!tableView_) return;
  tableView_->setDelegate({});
  tableView_->setDataSource({});
  if (scrollView_) scrollView_->cleanUp();
}

void VLUnmuteAudioPrivacyViewController::loadView() {
  VLBaseViewController::loadView();
  view()->setFrame(NSMakeRect(0, 0, 590, 490));
}

void VLUnmuteAudioPrivacyViewController::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  reloadTableView();
  setupSubViews();
}

void VLUnmuteAudioPrivacyViewController::viewWillAppear() {
  VLBaseViewController::viewWillAppear();
  reloadTableView();
}

std::shared_ptr<VLLabel> VLUnmuteAudioPrivacyViewController::labelWithString(const std::string& text) {
  auto label = VLLabel::label();
  label->setFrame(NSMakeRect(0, 0, 400, 32));
  label->setTextColor(StarlingColor::vlPriTextColor());
  label->setBackgroundColor(StarlingColor::vlBackground());
  label->setFont(NSFont::systemFontOfSize(13));
  label->setStringValue(text);
  return label;
}

void VLUnmuteAudioPrivacyViewController::setupSubViews() {
  auto root = view();
  root->setWantsLayer(true);
  root->layer().cornerRadius = 12;
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(root))
    base->setVlBackgroundColor(StarlingColor::vlBackground());

  titleLabel_ = labelWithString(localizedString("LN_Audio_Privacy_Title_169862"));
  titleLabel_->setFont(NSFont::boldSystemFontOfSize(24));
  root->addSubview(titleLabel_);
  vl_makeConstraints(titleLabel_, [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(kMargin);
    make.top().equalTo(root).offset(kMargin);
    make.right().equalTo(root).offset(-kMargin);
    make.height().equalTo(32);
  });
  descriptionLabel_ = labelWithString(localizedString("LN_Audio_Privacy_Description_169862"));
  root->addSubview(descriptionLabel_);
  vl_makeConstraints(descriptionLabel_, [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(kMargin);
    make.top().equalTo(titleLabel_, VLConstraintMaker::Attribute::Bottom).offset(10);
    make.right().equalTo(root).offset(-kMargin);
    make.height().equalTo(24);
  });
  auto& box = contentBgView();
  root->addSubview(box);
  vl_makeConstraints(box, [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(kMargin);
    make.top().equalTo(descriptionLabel_, VLConstraintMaker::Attribute::Bottom).offset(18);
    make.right().equalTo(root).offset(-kMargin);
    make.height().equalTo(312);
  });
  auto list = scrollView();
  box->addSubview(list);
  vl_makeConstraints(list, [&](VLConstraintMaker& make) {
    make.left().equalTo(box).offset(8);
    make.top().equalTo(box).offset(8);
    make.right().equalTo(box).offset(-8);
    make.bottom().equalTo(box).offset(-8);
  });
  // Headless, constraints are records: the list's frames as they would lay out.
  box->setFrame(NSMakeRect(kMargin, kMargin + 32 + 10 + 24 + 18, 590 - 2 * kMargin, 312));
  list->setFrame(NSMakeRect(8, 8, box->frame().size.width - 16, 312 - 16));
  tableView()->setFrame(NSMakeRect(0, 0, list->frame().size.width, tableView()->frame().size.height));
  auto& empty = noDataLabel();
  box->addSubview(empty);
  vl_makeConstraints(empty, [&](VLConstraintMaker& make) {
    make.centerX().equalTo(box);
    make.centerY().equalTo(box);
    make.left().equalTo(box).offset(10);
    make.right().equalTo(box).offset(-10);
    make.height().equalTo(22);
  });
  auto& remove = removeButton();
  root->addSubview(remove);
  vl_makeConstraints(remove, [&](VLConstraintMaker& make) {
    make.top().equalTo(list, VLConstraintMaker::Attribute::Bottom).offset(16);
    make.right().equalTo(root).offset(-kMargin);
    make.height().equalTo(32);
  });
  auto& cancel = cancelButton();
  root->addSubview(cancel);
  vl_makeConstraints(cancel, [&](VLConstraintMaker& make) {
    make.right().equalTo(remove, VLConstraintMaker::Attribute::Left).offset(-8);
    make.top().equalTo(list, VLConstraintMaker::Attribute::Bottom).offset(16);
    make.bottom().equalTo(root).offset(-kMargin);
    make.height().equalTo(32);
  });
}

const std::shared_ptr<NSTableView>& VLUnmuteAudioPrivacyViewController::tableView() {
  if (!tableView_) {
    tableView_ = std::make_shared<NSTableView>();
    tableView_->setHeaderView(false);
    tableView_->setIntercellSpacing({0, 0});
    tableView_->setBackgroundColor(StarlingColor::vlBackground());
    tableView_->setDelegate(weakSelf(this));
    tableView_->setDataSource(weakSelf(this));
    tableView_->addTableColumn(std::make_shared<NSTableColumn>(kColumnIdentifier));
    tableView_->setAccessibilityLabel(localizedString("LN_Audio_Privacy_Title_169862"));
    scrollView_ = std::make_shared<VLIMTrackingScrollView>();
    scrollView_->setDocumentView(tableView_);
    scrollView_->setHasVerticalScroller(true);
    scrollView_->setAutohidesScrollers(true);
    scrollView_->setVerticalScrollerControlSize(NSControlSizeMini);
    scrollView_->setDrawsBackground(false);
    scrollView_->setTrackingDelegate(weakSelf(this));
    scrollView_->setType(kTrackingType);
  }
  return tableView_;
}

const std::shared_ptr<VLBaseView>& VLUnmuteAudioPrivacyViewController::contentBgView() {
  if (!contentBgView_) {
    contentBgView_ = std::make_shared<VLBaseView>();
    contentBgView_->setWantsLayer(true);
    contentBgView_->setVlBackgroundColor(NSColor::clearColor());
    contentBgView_->layer().borderWidth = 1;
    contentBgView_->layer().borderColor = listColor();
    contentBgView_->layer().cornerRadius = 12;
  }
  return contentBgView_;
}

const std::shared_ptr<VLButton>& VLUnmuteAudioPrivacyViewController::cancelButton() {
  if (!cancelButton_) {
    cancelButton_ = VLButton::createCancelButton();
    cancelButton_->setRadius(12);
    std::weak_ptr<VLUnmuteAudioPrivacyViewController> weak = weakSelf(this);
    cancelButton_->setAction([weak](NSControl&) {
      if (auto self = weak.lock()) self->cancelButtonClick();
    });
  }
  return cancelButton_;
}

const std::shared_ptr<VLButton>& VLUnmuteAudioPrivacyViewController::removeButton() {
  if (!removeButton_) {
    removeButton_ = VLButton::createButtonByStyle(kRemoveButtonStyle);
    removeButton_->setKeyEquivalent("\r");
    removeButton_->setTitle(localizedString("Remove"));
    removeButton_->setRadius(12);
    std::weak_ptr<VLUnmuteAudioPrivacyViewController> weak = weakSelf(this);
    removeButton_->setAction([weak](NSControl&) {
      if (auto self = weak.lock()) self->removeButtonClick();
    });
  }
  return removeButton_;
}

const std::shared_ptr<VLLabel>& VLUnmuteAudioPrivacyViewController::noDataLabel() {
  if (!noDataLabel_) {
    noDataLabel_ = VLLabel::label();
    noDataLabel_->setFrame(NSMakeRect(0, 0, 100, 22));
    noDataLabel_->setTextColor(StarlingColor::vlTertiaryTextColor());
    noDataLabel_->setFont(NSFont::systemFontOfSize(13));
    noDataLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
    noDataLabel_->setAlignment(1);
    noDataLabel_->setStringValue(localizedString("No one"));
    noDataLabel_->setHidden(true);
  }
  return noDataLabel_;
}

void VLUnmuteAudioPrivacyViewController::reloadTableView() {
  auto& service = VLAudioSettingBackend::service();
  auto count = static_cast<std::int32_t>(service.allowedUnmutePrivacyHostInfoCount());
  VLLogger::getLogger()->infoLog(
      NSStringWithFormat("%s count = %d", "-[VLUnmuteAudioPrivacyViewController reloadTableView]", count));
  std::vector<std::shared_ptr<VLHostInfo>> rows;
  for (std::int32_t i = 0; i < count; ++i) {
    std::optional<std::string> hostID, hostName;
    if (service.getAllowedUnmutePrivacyHostInfoAtIndex(i, &hostID, &hostName) && !IsEmptyString(hostID) &&
        !IsEmptyString(hostName))
      rows.push_back(std::make_shared<VLHostInfo>(*hostName, *hostID));
  }
  dataSourceArray_ = std::move(rows);
  needRelayoutUI_ = dataSourceArray_.empty();
  lastHoverSelectRow_ = -1;
  tableView()->reloadData();
  scrollView_->setHidden(dataSourceArray_.empty());
  noDataLabel()->setHidden(!dataSourceArray_.empty());
  updateButtonState();
}

std::optional<std::string> VLUnmuteAudioPrivacyViewController::getSelectUid() {
  auto host = safeGetObjectAtIndex(dataSourceArray_, tableView()->selectedRow());
  return host ? std::optional<std::string>(host->hostID()) : std::nullopt;
}

void VLUnmuteAudioPrivacyViewController::updateButtonState() {
  removeButton()->setEnabled(!IsEmptyString(getSelectUid()));
}

bool VLUnmuteAudioPrivacyViewController::hasAllowedUnmutePrivacyForHostID(const std::optional<std::string>& hostID) {
  if (IsEmptyString(hostID)) return false;
  auto& service = VLAudioSettingBackend::service();
  auto count = static_cast<std::int32_t>(service.allowedUnmutePrivacyHostInfoCount());
  for (std::int32_t i = 0; i < count; ++i) {
    std::optional<std::string> id;
    if (service.getAllowedUnmutePrivacyHostInfoAtIndex(i, &id, nullptr) && id == hostID) return true;
  }
  return false;
}

bool VLUnmuteAudioPrivacyViewController::hasJoinAudioSession() {
  return joinAudioValue_ && joinAudioValue_->any(boolValue);
}

void VLUnmuteAudioPrivacyViewController::removeButtonClick() {
  auto uid = getSelectUid();
  if (IsEmptyString(uid)) return;
  auto active = VLAudioSettingBackend::service().activeMeetingHostID();
  bool isCurrentHostID = false, haveIAllowed = false;
  if (!IsEmptyString(active)) {
    isCurrentHostID = *uid == *active;
    haveIAllowed = hasAllowedUnmutePrivacyForHostID(active);
  }
  bool joined = hasJoinAudioSession();
  VLSettingLog("isCurrentHostID = %d, haveIAllowedUnmutePrivacyForCurrentHost = %d, hasJoinAudioSession = %d",
               isCurrentHostID, haveIAllowed, joined);
  if (isCurrentHostID && haveIAllowed && joined)
    showConfirmation(*uid);
  else
    removeAllowedUnmutePrivacyHostInfo(*uid);
}

void VLUnmuteAudioPrivacyViewController::removeAllowedUnmutePrivacyHostInfo(const std::string& hostID) {
  VLLogger::getLogger()->infoLog(NSStringWithFormat(
      "%s hostID = %s", "-[VLUnmuteAudioPrivacyViewController removeAllowedUnmutePrivacyHostInfo:]", hostID.c_str()));
  VLAudioSettingBackend::service().removeAllowedUnmutePrivacyHostInfo(hostID);
  reloadTableView();
}

void VLUnmuteAudioPrivacyViewController::showConfirmation(const std::string& hostID) {
  if (!confirmAlert_) {
    confirmAlert_ = std::make_shared<VLAlertPanel>(NSRect{}, false, false, false, false);
    confirmAlert_->initWithContentRect(NSRect{}, 0);
  }
  auto& alert = confirmAlert_;
  alert->resetAlert();
  alert->setMovableByWindowBackground(false);
  alert->setSupportWrapsMessage(true);
  alert->setMinSize({480, 150});
  alert->setMaxSize({480, DBL_MAX});
  alert->setImageIcon({});
  NSStringAttributes attributes;
  attributes.font = NSFont::boldSystemFontOfSize(20);
  attributes.color = StarlingColor::vlPriTextColor();
  alert->setAttributedMessageText(
      NSAttributedString(localizedString("LN_Remove_Permission_Confirm_169862"), attributes));
  std::weak_ptr<VLUnmuteAudioPrivacyViewController> weak = weakSelf(this);
  alert->addButtonWithTitle(
      localizedString("LN_Rejoin_169862"),
      [weak, hostID](VLAlertPanel&, bool* close) {
        if (auto self = weak.lock()) self->removeAllowedUnmutePrivacyHostInfo(hostID);
        *close = true;
      },
      true, kAlertLayoutDirection);
  auto onlyClose = [](VLAlertPanel&, bool* close) { *close = true; };
  alert->addButtonWithTitle(localizedString("Cancel"), VLAlertPanel::ActionBlock(onlyClose), false,
                            kAlertLayoutDirection);
  alert->setEscBlock(VLAlertPanel::ActionBlock(onlyClose));
  alert->layoutIfNeeded();
  if (auto* holder = dynamic_cast<VLAlertWindowHost*>(view()->window().get())) holder->setAlertWindow(alert);
}

void VLUnmuteAudioPrivacyViewController::dismiss() {
  auto window = view()->window();
  auto* slot = dynamic_cast<VLAlertWindowHost*>(window.get());
  auto host = slot ? slot->hostWindow() : nullptr;
  if (auto* settings = dynamic_cast<VLAlertWindowHost*>(host.get())) settings->setAlertView(nullptr);
  if (needRelayoutUI_ && relayoutBlock_) relayoutBlock_();
}

std::int64_t VLUnmuteAudioPrivacyViewController::numberOfRowsInTableView(NSTableView&) {
  return static_cast<std::int64_t>(dataSourceArray_.size());
}

double VLUnmuteAudioPrivacyViewController::tableViewHeightOfRow(NSTableView&, std::int64_t) { return kRowHeight; }

std::shared_ptr<NSTableRowView> VLUnmuteAudioPrivacyViewController::tableViewRowViewForRow(NSTableView& table,
                                                                                           std::int64_t) {
  if (auto reused = std::dynamic_pointer_cast<NSTableRowView>(table.makeViewWithIdentifier(kRowIdentifier, this)))
    return reused;
  auto row = std::make_shared<VLBaseTableRowView>();
  row->setIdentifier(kRowIdentifier);
  return row;
}

std::shared_ptr<NSView> VLUnmuteAudioPrivacyViewController::tableViewViewForTableColumn(NSTableView& table,
                                                                                        NSTableColumn*,
                                                                                        std::int64_t row) {
  auto host = safeGetObjectAtIndex(dataSourceArray_, row);
  auto cell =
      std::dynamic_pointer_cast<VLAuthorizationUserCellView>(table.makeViewWithIdentifier(kCellIdentifier, this));
  if (!cell) {
    cell = VLAuthorizationUserCellView::create(NSRect{});
    cell->setIdentifier(kCellIdentifier);
    cell->setHoverBackgroundColor(listColor());
    cell->setSelectedBackgroundColor(NSColorFromHex(kSelected));
    cell->setSelectedEdgeInsets({2, 0, 2, 0});
    cell->setSelectedCornerRadius(8);
  }
  // A reused cell keeps no hover look from its last row.
  cell->setHoverSelected(false);
  cell->setObjectValue(host);
  cell->updateUI();
  return cell;
}

void VLUnmuteAudioPrivacyViewController::tableViewSelectionDidChange(const NSNotification&) { updateButtonState(); }

void VLUnmuteAudioPrivacyViewController::updateTableCellByRow(std::int64_t row, bool hoverSelected) {
  if (row < 0 || row >= static_cast<std::int64_t>(dataSourceArray_.size())) return;
  auto cell = std::dynamic_pointer_cast<VLBaseTableCellView>(tableView()->viewAtColumnRow(0, row));
  if (!cell) return;
  cell->setHoverSelected(hoverSelected);
  cell->updateUI();
}

void VLUnmuteAudioPrivacyViewController::updateWhenMouseMove(const NSEvent&) {
  auto row = tableView()->rowAtPoint(locationInView(*tableView()));
  if (row < 0 || row == lastHoverSelectRow_ || row >= static_cast<std::int64_t>(dataSourceArray_.size())) return;
  updateTableCellByRow(lastHoverSelectRow_, false);
  updateTableCellByRow(row, true);
  lastHoverSelectRow_ = row;
}

void VLUnmuteAudioPrivacyViewController::updateWhenMouseExited(const NSEvent&) {
  updateTableCellByRow(lastHoverSelectRow_, false);
}
