/*
 * Shows the node tree in an outline and acts as its data source and delegate. updateViewByNode
 * stores the root and reloads, whereupon the outline asks back for children, heights and cells.
 * Clicks and keys either toggle a group or move a single highlight, which is kept as a flag on the
 * represented object and drawn by the cell. Changes in content or expansion report a new total
 * height through a callback. The outline exists from make until cleanUp, and most methods rely on
 * it being there.
 */
#include "Encrypt/Outline/VLEncryptInfoContentView.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSTreeNode.h"
#include "AppKit/NSWindow.h"
#include "Encrypt/Outline/VLEncryptCellView.h"
#include "Encrypt/Outline/VLEncryptGroupType.h"
#include "Foundation/NSString.h"
#include "Kestrel/VLBaseTableRowView.h"
#include "Kestrel/VLNOutlineView.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLUtil.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"
#include "Wren/VLEncryptInfoGroupData.h"

namespace {

// Virtual key codes of macOS, which name keys, not characters.
constexpr std::uint16_t kKeyUp = 126, kKeyDown = 125, kKeySpace = 49;
constexpr const char* kColumn = "lineColx";
constexpr const char* kRowViewIdentifier = "Encryption_GroupRowViewIdentifier";
constexpr const char* kGroupCellIdentifier = "Encryption_GroupCellIdentifier";
constexpr const char* kUsersCellIdentifier = "Encryption_UsersCellIdentifier";
constexpr double kSpinnerSize = 24, kSpinnerTop = 16;

std::shared_ptr<NSTreeNode> asNode(const std::shared_ptr<NSObject>& item) {
  return std::dynamic_pointer_cast<NSTreeNode>(item);
}

// A node counts as a group when it represents group data. Null and other objects give null, so
// callers can pass any item.
std::shared_ptr<VLEncryptInfoGroupData> groupOf(const std::shared_ptr<NSObject>& item) {
  auto node = asNode(item);
  return node ? node->representedObjectAs<VLEncryptInfoGroupData>() : nullptr;
}

// Devices and identities both carry the highlight flag.
void setIsHover(const std::shared_ptr<NSTreeNode>& node, bool hover) {
  if (!node) return;
  if (auto d = node->representedObjectAs<VLEncryptDevice>()) d->setIsHover(hover);
  if (auto i = node->representedObjectAs<VLEncryptIdentity>()) i->setIsHover(hover);
  if (auto g = node->representedObjectAs<VLEncryptInfoGroupData>()) g->setIsHover(hover);
}

// Takes null, which is what the outline gives for a row that has no cell yet. Such a row loses
// nothing, as viewForTableColumn updates the cell when it makes it.
void updateCell(const std::shared_ptr<NSView>& view) {
  if (auto cell = std::dynamic_pointer_cast<VLBaseTableCellView>(view)) cell->updateUI();
}

void log(const char* signature) { VLLogger::getLogger()->infoLog(NSStringWithFormat("%s ", signature)); }

}  // namespace

VLEncryptInfoContentView::VLEncryptInfoContentView(NSRect frame) : VLBaseView(frame) {}

// Covers a view that is dropped without cleanUp; after cleanUp both pointers are null and the
// tests skip them.
VLEncryptInfoContentView::~VLEncryptInfoContentView() {
  log("-[VLEncryptInfoContentView dealloc]");
  if (outlineView_) outlineView_->cleanUp();
  if (loadingIndicator_) loadingIndicator_->stopAnimation();
}

// The way to create the view: the subviews need a weak pointer to it, which exists only once a
// shared pointer owns the object, so this cannot be done in the constructor.
std::shared_ptr<VLEncryptInfoContentView> VLEncryptInfoContentView::make(NSRect frame) {
  auto view = std::make_shared<VLEncryptInfoContentView>(frame);
  view->initSubviews();
  return view;
}

void VLEncryptInfoContentView::initSubviews() {
  outlineView_ = std::make_shared<VLNOutlineView>(NSRect{{0, 0}, frame().size});
  outlineView_->setIntercellSpacing({0, 0});
  outlineView_->setIndentationPerLevel(0);
  outlineView_->setAutoresizingMask(NSViewWidthSizable | NSViewHeightSizable);
  // The view owns the outline, so a strong pointer in the outline's callbacks would form a cycle
  // and neither would be freed.
  std::weak_ptr<VLEncryptInfoContentView> weak = weakSelf(this);
  outlineView_->setDataSource(weak);
  outlineView_->setDelegate(weak);
  outlineView_->setAction([weak](NSOutlineView&) {
    if (auto self = weak.lock()) self->outlineViewCellClicked();
  });
  // True means that the key was handled here. Once the view is gone the answer is false.
  outlineView_->setInterceptKeyDownBlock([weak](const NSEvent& event) {
    auto self = weak.lock();
    return self && self->outlineViewEvent(event);
  });
  outlineView_->addTableColumn(kColumn);
  addSubview(outlineView_);
}

// Replaces the whole tree; a null root empties the outline. Call it between make and cleanUp.
void VLEncryptInfoContentView::updateViewByNode(std::shared_ptr<NSTreeNode> root) {
  // Must come before reloadData, which makes the outline read its rows from this member.
  rootNode_ = std::move(root);
  outlineView_->reloadData();
  std::string label;
  for (const auto& group : childrenOfItem(nullptr)) {
    outlineView_->expandItem(group, false);
    // Collects the titles for the accessibility label: groups "Devices" and "Account" give
    // "Devices Account ".
    if (auto data = group->representedObjectAs<VLEncryptInfoGroupData>(); data && !data->title().empty())
      label += data->title() + " ";
  }
  updateScrollHeight();
  outlineView_->setAccessibilityLabel(label);
}

// The spinner is made on the first show and then only hidden, so later calls reuse it. Hiding one
// that was never made does nothing.
void VLEncryptInfoContentView::showLoadingIndicator(bool show) {
  if (!show) {
    if (loadingIndicator_) {
      loadingIndicator_->stopAnimation();
      loadingIndicator_->setHidden(true);
    }
    return;
  }
  if (!loadingIndicator_) {
    loadingIndicator_ = std::make_shared<NSProgressIndicator>(NSRect{{0, kSpinnerTop}, {kSpinnerSize, kSpinnerSize}});
    loadingIndicator_->setStyle(NSProgressIndicatorStyle::Spinning);
    loadingIndicator_->setHidden(true);
    addSubview(loadingIndicator_);
  }
  loadingIndicator_->startAnimation();
  // Stands in for the group titles until updateViewByNode sets them again.
  outlineView_->setAccessibilityLabel(localizedString("Loading..."));
  loadingIndicator_->setHidden(false);
}

// Works from the tree, not from the laid-out rows. An open group with three items and a closed one
// with two give the top offset plus two group rows plus three item rows.
double VLEncryptInfoContentView::calculateTotalHeight() const {
  double height = kContentTopOffset;
  for (const auto& group : childrenOfItem(nullptr)) {
    height += kGroupRowHeight;
    auto data = group->representedObjectAs<VLEncryptInfoGroupData>();
    if (data && data->isExpanded()) height += kItemRowHeight * static_cast<double>(group->childNodes().size());
  }
  return height;
}

void VLEncryptInfoContentView::updateScrollHeight() {
  // The callback is optional; without one nobody needs the height.
  if (heightChanged_) heightChanged_(calculateTotalHeight());
}

// No value means that there are no groups at all, while an empty list means that no unchecked
// device was found.
std::optional<std::vector<std::string>> VLEncryptInfoContentView::getAllUnCheckedDevices() const {
  auto groups = childrenOfItem(nullptr);
  if (groups.empty()) return std::nullopt;
  std::vector<std::string> ids;
  for (const auto& group : groups)
    for (const auto& item : group->childNodes()) {
      auto device = item->representedObjectAs<VLEncryptDevice>();
      // Leaves this group only and goes on with the next. For the rows unchecked A, checked B, an
      // account, unchecked C, the result holds A alone.
      if (!device) break;
      if (!device->checked() && !device->deviceId().empty()) ids.push_back(device->deviceId());
    }
  return ids;
}

// Merges the two cases that getAllUnCheckedDevices keeps apart: no groups and nothing unchecked
// both give 0.
long VLEncryptInfoContentView::getAllUnCheckedDevicesCount() const {
  auto ids = getAllUnCheckedDevices();
  return ids ? static_cast<long>(ids->size()) : 0;
}

// Takes the subviews out and drops them, so a second call finds nothing to do. Methods that use
// the outline without a test must not run after this.
void VLEncryptInfoContentView::cleanUp() {
  log("-[VLEncryptInfoContentView cleanUp]");
  if (outlineView_) {
    outlineView_->cleanUp();
    outlineView_->removeFromSuperview();
    outlineView_.reset();
  }
  if (loadingIndicator_) {
    loadingIndicator_->stopAnimation();
    loadingIndicator_->removeFromSuperview();
    loadingIndicator_.reset();
  }
}

bool VLEncryptInfoContentView::isGroupItem(const std::shared_ptr<NSObject>& node) { return groupOf(node) != nullptr; }

const std::vector<std::shared_ptr<NSTreeNode>>& VLEncryptInfoContentView::childrenOfItem(
    const std::shared_ptr<NSObject>& node) const {
  // Static because the method returns a reference, which has to outlive the call.
  static const std::vector<std::shared_ptr<NSTreeNode>> kNone;
  // A null item is the outline's way of asking for the top level, so the root's children answer
  // it.
  if (!node) return rootNode_ ? rootNode_->childNodes() : kNone;
  auto* tree = dynamic_cast<const NSTreeNode*>(node.get());
  return tree ? tree->childNodes() : kNone;
}

// Compares node pointers, not the devices behind them. A device with one node in the review group
// and another elsewhere therefore gets the right answer for each row.
bool VLEncryptInfoContentView::isInReviewGroup(const std::shared_ptr<NSTreeNode>& node) const {
  for (const auto& group : childrenOfItem(nullptr)) {
    auto data = group->representedObjectAs<VLEncryptInfoGroupData>();
    if (!data) return false;
    if (data->groupType() != VLEncryptGroupTypeReviewActivity) continue;
    for (const auto& child : group->childNodes())
      if (child == node) return true;
  }
  return false;
}

// Clicks, keys and the highlight.

void VLEncryptInfoContentView::outlineViewCellClicked() {
  long row = outlineView_->clickedRow();
  // A click outside the rows is reported as -1.
  if (row < 0 || row >= outlineView_->numberOfRows()) return;
  auto item = outlineView_->itemAtRow(row);
  if (!item) return;
  if (isGroupItem(item))
    clickedGroupNode(asNode(item));
  else
    hoverRowForIndex(row);
}

// Opens or closes a group and keeps three things in step: the outline's rows, the flag in the
// group's data and the reported height.
void VLEncryptInfoContentView::clickedGroupNode(const std::shared_ptr<NSTreeNode>& group) {
  auto data = group ? group->representedObjectAs<VLEncryptInfoGroupData>() : nullptr;
  long row = outlineView_->rowForItem(group);
  if (!data || row < 0 || row >= outlineView_->numberOfRows()) return;
  outlineView_->beginUpdates();
  // Saved first, because adding or removing rows and changing the height can move the scroll
  // position; it is restored below.
  auto visible = outlineView_->visibleRect();
  if (data->isExpanded())
    outlineView_->collapseItem(group, true);
  else
    outlineView_->expandItem(group, true);
  // Flipped after the test above has used the old value, and before the cell and the height are
  // updated, since the height is worked out from the new one.
  data->setIsExpanded(!data->isExpanded());
  updateCell(outlineView_->viewAtColumn(0, outlineView_->rowForItem(group), false));
  updateScrollHeight();
  outlineView_->scrollRectToVisible(visible);
  outlineView_->endUpdates();
}

// Returns true for a key that was used. The arrow keys are claimed even when there is no other row
// to go to; space is claimed only on a group row and is otherwise passed on.
bool VLEncryptInfoContentView::outlineViewEvent(const NSEvent& event) {
  if (event.keyCode == kKeyUp || event.keyCode == kKeyDown) {
    auto node = event.keyCode == kKeyUp ? previousHoverSelectNode() : nextHoverSelectNode();
    if (node) {
      long row = outlineView_->rowForItem(node);
      hoverRowForIndex(row);
      outlineView_->scrollRowToVisible(row);
    }
    // Moves the focus to the outline so that it gets the next key as well.
    if (auto window = outlineView_->window(); window && window->firstResponder() != outlineView_)
      window->makeFirstResponder(outlineView_);
    return true;
  }
  if (event.keyCode == kKeySpace) {
    auto item = outlineView_->itemAtRow(outlineView_->selectedRow());
    if (!isGroupItem(item)) return false;
    clickedGroupNode(asNode(item));
    return true;
  }
  return false;
}

// Sets the flag first, then redraws, because the cell reads the flag from the represented object.
void VLEncryptInfoContentView::setHover(long row, bool hover) {
  setIsHover(asNode(outlineView_->itemAtRow(row)), hover);
  updateCell(outlineView_->viewAtColumn(0, row, false));
}

void VLEncryptInfoContentView::unHoverCurrentSelectNode() {
  // The node last highlighted loses it, even when the selection has moved on.
  if (auto last = hoveredNode_.lock()) {
    setIsHover(last, false);
    updateCell(outlineView_->viewAtColumn(0, outlineView_->rowForItem(last), false));
    hoveredNode_.reset();
  }
  // The selected row is cleared as well, as it need not be the node remembered above.
  long row = outlineView_->selectedRow();
  if (row < 0 || row >= outlineView_->numberOfRows()) return;
  outlineView_->deselectRow(row);
  setHover(row, false);
}

// Moves the highlight to one row. A row out of range just clears the old highlight.
void VLEncryptInfoContentView::hoverRowForIndex(long row) {
  // Has to run before selectRow: it clears whatever row is selected, which would otherwise be the
  // new one.
  unHoverCurrentSelectNode();
  if (row < 0 || row >= outlineView_->numberOfRows()) return;
  outlineView_->selectRow(row);
  hoveredNode_ = asNode(outlineView_->itemAtRow(row));
  setHover(row, true);
}

// Finds the row below the selected one and wraps at the end: with five rows and row 4 selected it
// tries 5, which becomes 0. Group rows count too. With a single selected row it comes back to the
// start and gives null.
std::shared_ptr<NSTreeNode> VLEncryptInfoContentView::nextHoverSelectNode() const {
  long count = outlineView_->numberOfRows();
  if (count == 0) return nullptr;
  long start = outlineView_->selectedRow() >= 0 ? outlineView_->selectedRow() : -1;
  for (long row = start + 1;; ++row) {
    if (row >= count) row = 0;
    if (row == start) return nullptr;
    if (auto item = asNode(outlineView_->itemAtRow(row))) return item;
    // With no selection the start is -1, a row the loop never reaches, so the search has to end at
    // the last row instead.
    if (start == -1 && row == count - 1) return nullptr;
  }
}

// The mirror of nextHoverSelectNode. With five rows, row 2 selected leads to row 1, while row 0 or
// no selection leads to row 4.
std::shared_ptr<NSTreeNode> VLEncryptInfoContentView::previousHoverSelectNode() const {
  long count = outlineView_->numberOfRows();
  if (count == 0) return nullptr;
  long start = outlineView_->selectedRow() >= 0 ? outlineView_->selectedRow() : 0;
  for (long row = start - 1;; --row) {
    if (row < 0) row = count - 1;
    if (row == start) return nullptr;
    if (auto item = asNode(outlineView_->itemAtRow(row))) return item;
  }
}

// Data source and delegate.

long VLEncryptInfoContentView::numberOfChildrenOfItem(NSOutlineView&, const std::shared_ptr<NSObject>& item) {
  return static_cast<long>(childrenOfItem(item).size());
}

std::shared_ptr<NSObject> VLEncryptInfoContentView::child(NSOutlineView&, long index,
                                                          const std::shared_ptr<NSObject>& item) {
  const auto& children = childrenOfItem(item);
  // An index out of range gives null instead of reading past the list.
  return index >= 0 && index < static_cast<long>(children.size()) ? children[index] : nullptr;
}

bool VLEncryptInfoContentView::isItemExpandable(NSOutlineView&, const std::shared_ptr<NSObject>& item) {
  return isGroupItem(item);
}

// Uses the same two constants as calculateTotalHeight; if they differed, the reported height would
// not match the rows.
double VLEncryptInfoContentView::heightOfRowByItem(NSOutlineView&, const std::shared_ptr<NSObject>& item) {
  return isGroupItem(item) ? kGroupRowHeight : kItemRowHeight;
}

std::shared_ptr<NSView> VLEncryptInfoContentView::rowViewForItem(NSOutlineView& view,
                                                                 const std::shared_ptr<NSObject>&) {
  // Reuses a row view the outline has put aside and makes one only when there is none.
  auto row = view.makeViewWithIdentifier(kRowViewIdentifier, nullptr);
  if (!row) {
    row = std::make_shared<VLBaseTableRowView>();
    row->setIdentifier(kRowViewIdentifier);
  }
  return row;
}

// Supplies a header cell for a group and a user cell for anything else. The two have separate
// identifiers, so a recycled cell is of the class its row needs.
std::shared_ptr<NSView> VLEncryptInfoContentView::viewForTableColumn(NSOutlineView& view, const std::string&,
                                                                     const std::shared_ptr<NSObject>& item) {
  auto node = asNode(item);
  if (!node) return nullptr;
  if (auto group = node->representedObjectAs<VLEncryptInfoGroupData>()) {
    auto cell =
        std::dynamic_pointer_cast<VLEncryptHeaderCellView>(view.makeViewWithIdentifier(kGroupCellIdentifier, this));
    if (!cell) {
      cell = std::make_shared<VLEncryptHeaderCellView>();
      cell->setIdentifier(kGroupCellIdentifier);
      view.noteCellMade();
    }
    cell->setObjectValue(group);
    cell->updateUI();
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<VLEncryptCellView>(view.makeViewWithIdentifier(kUsersCellIdentifier, this));
  if (!cell) {
    cell = std::make_shared<VLEncryptCellView>();
    // Only for a new cell; a recycled one already has its subviews.
    cell->initSubviews();
    cell->setIdentifier(kUsersCellIdentifier);
    view.noteCellMade();
  }
  cell->setObjectValue(node->representedObject());
  // Set for each row, since a recycled cell still carries the value of its former row, and before
  // updateUI so that the update can use it.
  cell->setIsInReviewGroup(isInReviewGroup(node));
  cell->updateUI();
  return cell;
}
