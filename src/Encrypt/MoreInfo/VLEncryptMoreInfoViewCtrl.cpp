/*
 * Builds the panel once and refills it for whichever object it is given. make() creates the views,
 * and updateUIWithInfo() then turns a device or identity into infoArray_, reloads the table and
 * decides whether the header shows. The table calls back into this class for its row count,
 * heights and cells, all read from infoArray_, so that array has to be replaced before a reload.
 * Positions are kept twice, as constraints and as frames set by hand, and the two must agree.
 */
#include "Encrypt/MoreInfo/VLEncryptMoreInfoViewCtrl.h"

#include "AppKit/NSTableColumn.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoData.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoDelegate.h"
#include "Encrypt/MoreInfo/VLMoreInfoDescCellView.h"
#include "Encrypt/MoreInfo/VLMoreInfoHeadView.h"
#include "Encrypt/MoreInfo/VLMoreInfoTitleCellView.h"
#include "Encrypt/VLEncryptScrollStyle.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Starling/NSView+VLFrame.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLTableView.h"
#include "Starling/VLTrackingScrollView.h"
#include "Starling/VLUtil.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"

namespace {

constexpr double kButtonRight = 40, kButtonBottom = 28, kListGap = 12, kRadius = 8;
using Attribute = NSLayoutConstraint::Attribute;

NSColor background() { return NSColor::withToken("vlBackgroundColor"); }

// Zero means no header. A null object fails both casts and ends there too.
std::int32_t headTypeOf(const std::shared_ptr<NSObject>& info) {
  if (auto device = std::dynamic_pointer_cast<VLEncryptDevice>(info)) return device->getMoreInfoHeadType();
  if (auto identity = std::dynamic_pointer_cast<VLEncryptIdentity>(info)) return identity->getMoreInfoHeadType();
  return 0;
}

}  // namespace

// Setup is a separate step because it takes weak and strong references to this, which need a
// shared pointer that already owns the object.
std::shared_ptr<VLEncryptMoreInfoViewCtrl> VLEncryptMoreInfoViewCtrl::make() {
  auto ctrl = std::make_shared<VLEncryptMoreInfoViewCtrl>();
  ctrl->setupViews();
  return ctrl;
}

void VLEncryptMoreInfoViewCtrl::setupViews() {
  view_ = std::make_shared<VLBaseView>(NSRect{{0, 0}, {kWidth, kHeight}});
  view_->setVlBackgroundColor(background());
  view_->layer().cornerRadius = kRadius;

  headView_ = VLMoreInfoHeadView::make({{0, 0}, {kWidth, VLMoreInfoHeadView::kInitialHeight}});
  view_->addSubview(headView_);

  confirmButton_ = VLButton::createComfirmButton();
  confirmButton_->setRadius(kRadius);
  confirmButton_->setTitle(localizedString("Done"));
  confirmButton_->sizeToFit();
  // The controller owns the button and the button owns its action, so a strong capture would form
  // a cycle and keep the panel alive.
  std::weak_ptr<VLEncryptMoreInfoViewCtrl> weak = weakSelf(this);
  confirmButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onConfirmButtonClick();
  });
  view_->addSubview(confirmButton_);
  // These frames repeat the two constraints below in numbers: the right edge falls at 520 - 40 =
  // 480 and the bottom at 400 - 28 = 372. The button is sized to its title first, since its left
  // and top edges follow from its size.
  vl_setTail(*confirmButton_, kWidth - kButtonRight);
  vl_setBottom(*confirmButton_, kHeight - kButtonBottom);
  view_->addConstraint({confirmButton_, Attribute::Right, {}, view_, Attribute::Right, 1, -kButtonRight});
  view_->addConstraint({confirmButton_, Attribute::Bottom, {}, view_, Attribute::Bottom, 1, -kButtonBottom});

  scrollView_ = std::make_shared<VLTrackingScrollView>();
  VLEncryptApplyScrollStyle(*scrollView_);
  view_->addSubview(scrollView_);
  // Two rival top edges for the list: the panel's own top, or the header's bottom. Only one may be
  // active once setup ends, or the list would be pinned to two places at once.
  scrollSelfConstraint_ = {scrollView_, Attribute::Top, {}, view_, Attribute::Top};
  scrollHeadConstraint_ = {scrollView_, Attribute::Top, {}, headView_, Attribute::Bottom};
  view_->addConstraint(scrollSelfConstraint_);
  view_->addConstraint(scrollHeadConstraint_);
  view_->addConstraint({scrollView_, Attribute::Left, {}, view_, Attribute::Left});
  view_->addConstraint({scrollView_, Attribute::Right, {}, view_, Attribute::Right});
  view_->addConstraint({scrollView_, Attribute::Bottom, {}, confirmButton_, Attribute::Top, 1, -kListGap});
  // The list starts out on the panel's top edge; updateUIWithInfo() switches it when there is a
  // header.
  scrollHeadConstraint_.setActive(false);

  tableView_ = std::make_shared<VLTableView>(NSRect{{0, 0}, {kWidth, 0}});
  auto column = std::make_shared<NSTableColumn>(kColumnIdentifier);
  column->setWidth(kWidth);
  column->setResizingMask(NSTableColumnAutoresizingMask);
  tableView_->addTableColumn(column);
  tableView_->setHeaderView(false);
  tableView_->setIntercellSpacing({0, 0});
  tableView_->setBackgroundColor(background());
  // The table gets weak links, because the controller already owns the table.
  tableView_->setDataSource(std::weak_ptr<NSTableViewDataSource>(strongSelf(this)));
  tableView_->setDelegate(std::weak_ptr<NSTableViewDelegate>(strongSelf(this)));
  scrollView_->setDocumentView(tableView_);
  // Comes last, as it reads the button's frame and the state of the top constraints.
  layoutScrollView();
}

void VLEncryptMoreInfoViewCtrl::layoutScrollView() {
  // With a button 30 points high, its top is at 342 and the list ends at 330. Without a header the
  // list is then 330 high; under a header 88 high it starts at 88 and is 242 high.
  double top = scrollHeadConstraint_.isActive() ? headView_->frame().maxY() : 0;
  double bottom = confirmButton_->frame().minY() - kListGap;
  scrollView_->setFrame({{0, top}, {kWidth, bottom - top}});
}

std::string VLEncryptMoreInfoViewCtrl::getAdminContactInfo(const std::shared_ptr<NSObject>& info) const {
  auto d = delegate();
  // A delegate that is unset or already gone gives an empty contact, which the factory takes as
  // none.
  return d ? d->getAdminContactInfo(info) : std::string();
}

void VLEncryptMoreInfoViewCtrl::updateUIWithInfo(const std::shared_ptr<NSObject>& info) {
  if (!dataFactory_) dataFactory_ = std::make_unique<VLEncryptMoreInfoDataFactory>();
  // Asked again on each update and stored before the rows are built, so that a contact from an
  // earlier object is not carried over.
  dataFactory_->setAdminContactInfo(getAdminContactInfo(info));
  // An unsupported or null object becomes an empty list, which clears the rows of the previous
  // one.
  infoArray_ = dataFactory_->dataListWithInfo(info).value_or(VLEncryptMoreInfoDataFactory::Rows{});
  tableView_->reloadData();
  // Measured after the reload, so that the size reflects the new rows.
  tableView_->setFrameSize(tableView_->fittingSize());
  // The panel may be filled before it is placed in a window; focus is then left alone.
  if (auto window = view_->window()) window->makeFirstResponder(confirmButton_);

  auto type = headTypeOf(info);
  if (type != 0) {
    headView_->setHidden(false);
    // The old constraint goes off before the new one comes on, so the two are not active together
    // even briefly. The other branch does the same in reverse.
    scrollSelfConstraint_.setActive(false);
    scrollHeadConstraint_.setActive(true);
    // The header holds its delegate weakly, so this also replaces one that has since been
    // destroyed.
    if (!headView_->delegate()) headView_->setDelegate(delegate_);
    headView_->updateHeadViewWithType(type, isAddKeyEnable_);
  } else {
    headView_->setHidden(true);
    scrollHeadConstraint_.setActive(false);
    scrollSelfConstraint_.setActive(true);
  }
  // Must follow the header update, which changes the header's height and so the top of the list.
  layoutScrollView();
}

void VLEncryptMoreInfoViewCtrl::onConfirmButtonClick() {
  auto window = view_->window();
  // Goes from the panel's own window to the window hosting it, and clears the slot there. A cast
  // of null gives null, so a missing link at either step makes the click do nothing.
  auto* slot = dynamic_cast<VLAlertWindowHost*>(window.get());
  auto host = slot ? slot->hostWindow() : nullptr;
  if (auto* attach = dynamic_cast<VLAlertWindowHost*>(host.get())) attach->setAlertView(nullptr);
}

std::shared_ptr<VLEncryptMoreInfoData> VLEncryptMoreInfoViewCtrl::rowAt(std::int64_t row) const {
  // The negative check comes first and the size is compared as signed; converted to unsigned, -1
  // would turn into a huge index.
  if (row < 0 || row >= static_cast<std::int64_t>(infoArray_.size())) return nullptr;
  return infoArray_[static_cast<std::size_t>(row)];
}

std::int64_t VLEncryptMoreInfoViewCtrl::numberOfRowsInTableView(NSTableView&) {
  return static_cast<std::int64_t>(infoArray_.size());
}

std::shared_ptr<NSView> VLEncryptMoreInfoViewCtrl::tableViewViewForTableColumn(NSTableView& tableView, NSTableColumn*,
                                                                               std::int64_t row) {
  auto data = rowAt(row);
  if (!data) {
    VLLogger::getLogger()->infoLog(NSStringWithFormat(
        "%s Error! row:%ld", "-[VLEncryptMoreInfoViewCtrl tableView:viewForTableColumn:row:]", static_cast<long>(row)));
    return nullptr;
  }
  std::shared_ptr<VLBaseTableCellView> cell;
  if (data->cellType() == VLEncryptMoreInfoData::kCellTypeTitle) {
    // A null result, or a reused view of another type, fails the cast and leads to a new cell.
    cell = std::dynamic_pointer_cast<VLBaseTableCellView>(
        tableView.makeViewWithIdentifier(VLMoreInfoTitleCellView::kIdentifier, this));
    if (!cell) cell = VLMoreInfoTitleCellView::make();
  } else {
    cell = std::dynamic_pointer_cast<VLBaseTableCellView>(
        tableView.makeViewWithIdentifier(VLMoreInfoDescCellView::kIdentifier, this));
    if (!cell) cell = VLMoreInfoDescCellView::make();
  }
  // The cell reads its object value inside updateUI(), so the order of these two calls matters.
  cell->setObjectValue(data);
  cell->updateUI();
  return cell;
}

double VLEncryptMoreInfoViewCtrl::tableViewHeightOfRow(NSTableView&, std::int64_t row) {
  auto data = rowAt(row);
  return data ? data->cellHeight() : 0;
}
