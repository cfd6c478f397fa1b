/*
 * Turns the tables of shortcut groups and entries into a tree, feeds that tree to an outline view
 * and answers the clicks and keys that come back. updateHotkey builds the tree and the label map;
 * the outline then pulls child counts, heights and cells from them, so a rebuild has to be
 * followed by a reload and a fresh expand. Clicks arrive through a process-wide handler slot or
 * the responder chain, keys through a block set on the outline, and toggling a group ends in
 * onExpandCollapseItem either way. The slot's handler owns the page, so the page lives on until
 * the slot lets go, which cleanUp sees to.
 */
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsViewController.h"

#include "App/VLCEventTrackerProtocol.h"
#include "App/VLMessageProtocol.h"
#include "AppKit/NSWindow.h"
#include "Base/VLSettingHelper.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSString.h"
#include "Foundation/NSUserDefaults.h"
#include "Helper/VLSTMeetingHelper.h"
#include "Kestrel/VLHotkeyDefines.h"
#include "Kestrel/VLPopoverManager.h"
#include "Merlin/VLLogger.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"
#include "SettingDialog/NativePages/Shortcuts/VLHKTableCellView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHKTableGroupView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyListMetrics.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyOutlineView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyScrollView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyTableRowView.h"
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsTable.h"
#include "Starling/NSView+VLKeyView.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBackgroundView.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHotkeyConfiguration.h"
#include "Starling/VLLabel.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLToast.h"
#include "Starling/VLUtil.h"

namespace {
// Each identifier is used twice, to ask the outline for a reusable view and to tag a newly made
// one. The two uses have to agree, or no view would be found again.
constexpr const char* kGroupViewIdentifier = "hotkeyGroupView";
constexpr const char* kCellViewIdentifier = "hotkeyCellView";
constexpr const char* kRowViewIdentifier = "VLHotkeyTableRowView";
// Stored in the user defaults, so changing this text would show the tip once more to users who
// have already seen it.
constexpr const char* kShownTipKey = "Hotkey Have Shown Tip";
constexpr std::int32_t kTrackingCategory = 12;
// Each pair is handed to track() as its name and type arguments; the values are part of what the
// tracker receives, not local choices.
constexpr std::int32_t kSettingChangeShortcut = 128, kTypeChangeShortcut = 0;
constexpr std::int32_t kSettingGlobalShortcut = 129, kTypeGlobalShortcut = 2;
constexpr std::int32_t kSettingRestore = 132, kTypeRestore = 8;
// macOS virtual key codes. They name a physical key, not the character it types, so they hold for
// any keyboard layout.
constexpr std::uint16_t kKeySpace = 49, kKeyReturn = 36, kKeyLeft = 123, kKeyRight = 124;
constexpr long kTipEdge = 1;
constexpr double kTipOffsetX = 6, kTipOffsetY = -80;

void info(const std::string& message) { VLLogger::getLogger()->infoLog(message); }

// A data source or delegate call and the item it is about. They come per
// row on every reload, so the line is put together without a format pass.
void infoOfItem(const char* method, const std::shared_ptr<NSObject>& item) {
  // The outline passes a null item for the invisible root, so a line ending in "(null)" is normal
  // for top-level questions and not a sign of failure.
  const auto* node = dynamic_cast<const NSTreeNode*>(item.get());
  std::string line = method;
  line += ' ';
  line += node ? node->representedString() : std::string("(null)");
  info(line);
}

// A group node carries its title already localised, while an entry node carries its raw
// identifier. Code that reads representedString() has to know which kind it holds: groupCodeOfItem
// compares titles, labelOf looks up identifiers.
std::shared_ptr<NSTreeNode> groupNode(const std::string& titleKey) {
  return NSTreeNode::treeNodeWithRepresentedString(localizedString(titleKey));
}

std::shared_ptr<NSImage> namedImage(const std::string& name) { return resourceNamedImage(name); }
}  // namespace

namespace {
// Which page filled the slot.
const void* gExpandHandlerOwner = nullptr;
}  // namespace

// Allocated once and never freed, so a cell click or a cleanUp late in process exit still finds a
// valid slot. It may hold an empty function, which callers must test for before calling.
VLSettingShortcutsViewController::ExpandHandler& VLSettingShortcutsViewController::expandHandlerSlot() {
  static auto* slot = new ExpandHandler();
  return *slot;
}

VLSettingShortcutsViewController::VLSettingShortcutsViewController() {
  info(NSStringWithFormat("%s %p", "-[VLSettingShortcutsViewController init]", (void*)this));
}

// cleanUp is safe to repeat: if it has already run, the popover is null, the observer flag is
// false and the slot has another owner or none, so this call just logs.
VLSettingShortcutsViewController::~VLSettingShortcutsViewController() {
  cleanUp();
  info(NSStringWithFormat("%s %p", "-[VLSettingShortcutsViewController dealloc]", (void*)this));
}

// An explicitly set responder wins. Otherwise the chain skips the page's own view, whose next
// responder is this page, and goes on at the superview; returning the view itself would make a
// loop. isViewLoaded() is asked first because view() would load the view merely to answer a
// question.
std::shared_ptr<NSResponder> VLSettingShortcutsViewController::nextResponder() const {
  auto explicitNext = NSResponder::nextResponder();
  if (explicitNext) return explicitNext;
  return isViewLoaded() ? const_cast<VLSettingShortcutsViewController*>(this)->view()->superview() : nullptr;
}

// Takes the single action the page understands and returns false for others, which leaves the
// sender free to try the next responder.
bool VLSettingShortcutsViewController::tryToPerform(const std::string& action,
                                                    const std::shared_ptr<NSObject>& sender) {
  if (action != "onCellViewClick:") return false;
  onCellViewClick(sender);
  return true;
}

// Model.

void VLSettingShortcutsViewController::updateHotkey() {
  // A new root every time, never an edit of the old one. Items the outline still holds from the
  // previous tree stop counting as groups at this point, since isGroupNode compares against the
  // current root.
  hotkeyTree_ = std::make_shared<NSTreeNode>();
  const auto& groups = VLShortcutGroups();
  std::vector<std::shared_ptr<NSTreeNode>> nodes;
  for (const auto& group : groups) nodes.push_back(groupNode(group.titleKey));
  // The last group is remembered even though it is not attached below. nodes is local, so this
  // member is what keeps that node alive after the method returns.
  contactCenterNode_ = nodes.back();
  auto& meeting = nodes.front();
  // Just the first group is hung under the root, so with groups A, B, C, D and E the outline shows
  // A alone. The table must not be empty, as front() and back() are used unchecked, and nodes[3]
  // further down needs at least four groups.
  hotkeyTree_->appendChildNode(meeting);
  for (const auto& entry : VLShortcutMeetingEntries()) {
    // Asked at its place in the list, as the setting may change meanwhile.
    if (entry.onlyWithAutoHideInterfaces && !VLSTMeetingHelper::isWebEnableAutoHideInterfaces()) continue;
    meeting->appendChildNode(NSTreeNode::treeNodeWithRepresentedString(entry.identifier));
  }
  // The General group is filled but, like the others, not shown.
  for (const auto& id : VLShortcutGeneralEntries())
    nodes[3]->appendChildNode(NSTreeNode::treeNodeWithRepresentedString(id));
  // The labels are read afresh into the entries the map has: its ids are
  // the table's, which never change, so each label's entry is found once.
  const auto& table = VLShortcutLabels();
  // The slots are raw pointers into hotkeyInfo_. That works because std::map keeps its elements in
  // place when others are inserted; erasing entries, or switching to a container that moves them,
  // would leave the pointers dangling.
  if (labelSlots_.size() != table.size()) {
    labelSlots_.clear();
    for (const auto& label : table) labelSlots_.push_back(&hotkeyInfo_[label.identifier]);
  }
  // A label that reads as before keeps its text where it is.
  for (std::size_t i = 0; i < table.size(); ++i) {
    // For a label that is not localised, labelKey is the text to show and is copied as it stands;
    // otherwise it is a key to look up.
    if (!table[i].localised) {
      if (*labelSlots_[i] != table[i].labelKey) *labelSlots_[i] = table[i].labelKey;
      continue;
    }
    std::string label = localizedString(table[i].labelKey);
    if (*labelSlots_[i] != label) *labelSlots_[i] = std::move(label);
  }
}

// A group is a direct child of the current root. Null, the root itself, entries one level down and
// nodes left over from an earlier tree all give false.
bool VLSettingShortcutsViewController::isGroupNode(const std::shared_ptr<NSObject>& item) const {
  auto node = std::dynamic_pointer_cast<NSTreeNode>(item);
  return node && hotkeyTree_ && node->parentNode() == hotkeyTree_;
}

// An unknown identifier gives an empty label. find() is used instead of operator[] so that a
// lookup never adds an entry to the map.
std::string VLSettingShortcutsViewController::labelOf(const std::string& identifier) const {
  auto it = hotkeyInfo_.find(identifier);
  return it == hotkeyInfo_.end() ? std::string() : it->second;
}

// Finds the group by its parent's title, localising each table key again because the node keeps
// the localised text and no key. Groups marked kVLShortcutNotReported are passed over, so their
// entries give nullopt and the caller sends no event. The first match in table order wins.
std::optional<std::int32_t> VLSettingShortcutsViewController::groupCodeOfItem(
    const std::shared_ptr<NSTreeNode>& item) const {
  auto parent = item ? item->parentNode() : nullptr;
  if (!parent) return std::nullopt;
  for (const auto& group : VLShortcutGroups())
    if (group.subcategory != kVLShortcutNotReported && parent->representedString() == localizedString(group.titleKey))
      return group.subcategory;
  return std::nullopt;
}

// Outline data source and delegate.

long VLSettingShortcutsViewController::numberOfChildrenOfItem(NSOutlineView&, const std::shared_ptr<NSObject>& item) {
  infoOfItem("-[VLSettingShortcutsViewController outlineView:numberOfChildrenOfItem:]", item);
  // A null item stands for the root. Before the first updateHotkey the root is null too, and the
  // outline is told it has no rows.
  const auto* node = item ? dynamic_cast<const NSTreeNode*>(item.get()) : hotkeyTree_.get();
  return node ? static_cast<long>(node->childNodes().size()) : 0;
}

std::shared_ptr<NSObject> VLSettingShortcutsViewController::child(NSOutlineView&, long index,
                                                                  const std::shared_ptr<NSObject>& item) {
  infoOfItem("-[VLSettingShortcutsViewController outlineView:child:ofItem:]", item);
  const auto* node = item ? dynamic_cast<const NSTreeNode*>(item.get()) : hotkeyTree_.get();
  // An index outside the children gives null instead of reading past the vector, for instance
  // index 3 in a group of three.
  if (!node || index < 0 || index >= static_cast<long>(node->childNodes().size())) return nullptr;
  return node->childNodes()[index];
}

// Depends on the level and not on the child count, so a group without entries still counts as
// expandable.
bool VLSettingShortcutsViewController::isItemExpandable(NSOutlineView&, const std::shared_ptr<NSObject>& item) {
  return isGroupNode(item);
}

bool VLSettingShortcutsViewController::isGroupItem(NSOutlineView&, const std::shared_ptr<NSObject>& item) {
  return isGroupNode(item);
}

// Makes or reuses the view for one row. The column name is ignored, since a single cell holds
// label, recorder, icon and check box. A reused cell comes with the state of its former row, which
// is why visibility, identifiers and texts are set again on each call and not just on creation.
std::shared_ptr<NSView> VLSettingShortcutsViewController::viewForTableColumn(NSOutlineView& view, const std::string&,
                                                                             const std::shared_ptr<NSObject>& item) {
  auto node = std::dynamic_pointer_cast<NSTreeNode>(item);
  infoOfItem("-[VLSettingShortcutsViewController outlineView:viewForTableColumn:item:]", item);
  if (!node) return nullptr;
  if (isGroupNode(node)) {
    // The cast gives null both when there is nothing to reuse and when the view is of another
    // type; a new cell is made in either case.
    auto cell = std::dynamic_pointer_cast<VLHKTableGroupView>(view.makeViewWithIdentifier(kGroupViewIdentifier, this));
    if (!cell) {
      cell = VLHKTableGroupView::initWithFrame();
      cell->setIdentifier(kGroupViewIdentifier);
    }
    cell->textFieldNew()->setStringValue(node->representedString());
    // Looks the handler up at click time and captures nothing. A recycled cell thus reaches
    // whichever page fills the slot then, and a click after cleanUp finds it empty and does
    // nothing.
    cell->setClickAction([](const std::shared_ptr<NSObject>& clicked) {
      if (auto& handler = expandHandlerSlot()) handler(clicked);
    });
    cell->imageViewNew()->setImage(
        namedImage(view.isItemExpanded(node) ? "NewUI_chats_expanded" : "NewUI_chats_collapsed"));
    return cell;
  }
  const auto& id = node->representedString();
  auto cell = std::dynamic_pointer_cast<VLHKTableCellView>(view.makeViewWithIdentifier(kCellViewIdentifier, this));
  if (!cell) {
    cell = VLHKTableCellView::initWithFrame();
    cell->setIdentifier(kCellViewIdentifier);
  }
  auto recorder = cell->recorderNew();
  recorder->setDelegate(weakSelf(this));
  cell->imageViewNew()->setImage(namedImage("NewUI_Settings_Hotkey_alert"));
  // The warning icon shows exactly when the shortcut is not available. The reason's text is not
  // needed here, hence the null message.
  cell->imageViewNew()->setHidden(isAvailableForHotkey(id, nullptr));
  recorder->setIdentifier(id, false);
  recorder->setHovered(false);
  auto box = cell->checkButtonNew();
  if (isSupportGlobalShortcut(id)) {
    box->setHidden(false);
    std::weak_ptr<VLSettingShortcutsViewController> weak = weakSelf(this);
    // The page holds the outline, which holds its cells, so a strong capture here would close a
    // cycle and keep the page from being freed.
    box->setAction([weak](NSControl& sender) {
      if (auto self = weak.lock()) self->onEnableGlobalShortcut(sender);
    });
    box->setValueIdentifier(id, true);
    box->setTitle(localizedString("LN_Settings_Accessibility_Global_Shortcut_41839"));
    box->setImagePosition(1);
    // An entry whose global shortcut is required keeps its box visible but disabled, so users see
    // the state and cannot change it.
    box->setEnabled(isCheckBoxEnableForHotkey(id) && !isRequiredGlobalShortcut(id));
  } else {
    box->setHidden(true);
  }
  if (id == kVLHotkeyEnlargeChatDisplaySize)
    recorder->setSpecifiedTitle("⌘+");
  else if (id == kVLHotkeyShrinkChatDisplaySize)
    recorder->setSpecifiedTitle("⌘-");
  else if (id == kVLHotkeyMoveToSpecificTab)
    recorder->setSpecifiedTitle("⌘+1,3...8");
  cell->textFieldNew()->setStringValue(labelOf(id));
  cell->textFieldNew()->setAccessibilityTitle(localizedString("LN_Settings_Hotkey_Description_41839"));
  cell->textFieldNew()->setAccessibilityHelp(localizedString("LN_Settings_Accessibility_Description_Column_41839"));
  recorder->setAccessibilityHelp(
      NSStringWithFormat("%s, %s", localizedString("LN_Settings_Accessibility_Shortcut_Column_41839").c_str(),
                         localizedString("LN_Hotkey_Help_String_41839").c_str()));
  box->setAccessibilityHelp(localizedString("LN_Settings_Accessibility_Global_Shortcut_Column_41839"));
  return cell;
}

std::shared_ptr<NSView> VLSettingShortcutsViewController::rowViewForItem(NSOutlineView& view,
                                                                         const std::shared_ptr<NSObject>&) {
  auto row = view.makeViewWithIdentifier(kRowViewIdentifier, this);
  if (!row) {
    row = std::make_shared<VLHotkeyTableRowView>();
    row->setIdentifier(kRowViewIdentifier);
  }
  return row;
}

// Group rows have a fixed height; an entry's height follows from that of its label. The labels
// must therefore be loaded before the outline is reloaded, or rows would be measured with empty
// text.
double VLSettingShortcutsViewController::heightOfRowByItem(NSOutlineView&, const std::shared_ptr<NSObject>& item) {
  infoOfItem("-[VLSettingShortcutsViewController outlineView:heightOfRowByItem:]", item);
  auto node = std::dynamic_pointer_cast<NSTreeNode>(item);
  if (!node || isGroupNode(node)) return VLHotkeyListMetrics::kGroupRowHeight;
  return VLShortcutRowHeight(VLShortcutNameHeight(labelOf(node->representedString())));
}

void VLSettingShortcutsViewController::outlineViewItemDidExpand(const NSNotification& notification) {
  updateGroupIcon(notification, true);
}

void VLSettingShortcutsViewController::outlineViewItemDidCollapse(const NSNotification& notification) {
  updateGroupIcon(notification, false);
}

// Shared by the expand and collapse callbacks, which take the item from the notification's
// "NSObject" entry. An item that is absent or no longer in the outline gives row -1 and is
// ignored. A cell created later needs no help from here, as viewForTableColumn picks its icon from
// isItemExpanded.
void VLSettingShortcutsViewController::updateGroupIcon(const NSNotification& notification, bool expanded) {
  auto it = notification.userInfoObjects.find("NSObject");
  auto item = it == notification.userInfoObjects.end() ? nullptr : it->second;
  infoOfItem(expanded ? "-[VLSettingShortcutsViewController outlineViewItemDidExpand:]"
                      : "-[VLSettingShortcutsViewController outlineViewItemDidCollapse:]",
             item);
  auto outline = hotkeyOutlineViewNew();
  long row = outline->rowForItem(item);
  if (row == -1) return;
  // Only a cell that exists is updated; none is made for this.
  if (auto cell = std::dynamic_pointer_cast<VLHKTableGroupView>(outline->viewAtColumn(0, row, false)))
    cell->imageViewNew()->setImage(namedImage(expanded ? "NewUI_chats_expanded" : "NewUI_chats_collapsed"));
}

// Actions and events.

void VLSettingShortcutsViewController::onCellViewClick(const std::shared_ptr<NSObject>&) {
  auto outline = hotkeyOutlineViewNew();
  // -1 means the click hit no row, such as the empty space under the list.
  long row = outline->clickedRow();
  if (row != -1) onExpandCollapseItem(outline->itemAtRow(row));
}

// The common end of the mouse and keyboard paths. Anything but an expandable group is ignored. The
// arrow icon is not touched here: the outline's did-expand and did-collapse callbacks change it,
// so it also follows changes made elsewhere, such as by expandAttachedGroups.
void VLSettingShortcutsViewController::onExpandCollapseItem(const std::shared_ptr<NSObject>& item) {
  auto outline = hotkeyOutlineViewNew();
  if (!isGroupNode(item) || !outline->isExpandable(item)) return;
  if (outline->isItemExpanded(item))
    outline->collapseItem(item);
  else
    outline->expandItem(item);
}

// Returns true when the key was used up. On a group row, Space and Return toggle it and other keys
// are left alone, including Left and Right. On an entry row, Left and Right move the focus between
// key views, which lets the keyboard reach the controls inside the row. Without a selected row
// nothing is handled.
bool VLSettingShortcutsViewController::processOutlineView(NSOutlineView& outlineView, const NSEvent* event) {
  if (!event) return false;
  long row = outlineView.selectedRow();
  if (row == -1) return false;
  auto item = outlineView.itemAtRow(row);
  if (!item) return false;
  if (isGroupNode(item) && outlineView.isExpandable(item)) {
    if (event->keyCode != kKeySpace && event->keyCode != kKeyReturn) return false;
    onExpandCollapseItem(item);
    return true;
  }
  if (event->keyCode == kKeyLeft) {
    vlSelectPreviousKeyView(outlineView);
    return true;
  }
  if (event->keyCode == kKeyRight) {
    vlSelectNextKeyView(outlineView);
    return true;
  }
  return false;
}

// Walks from the control up to its row and asks the outline which item that is. The walk counts on
// the cell's nesting: adding or removing a container around the check box would change what the
// second responder is. The result is null if the row's item is no tree node.
std::shared_ptr<NSTreeNode> VLSettingShortcutsViewController::itemForControl(const NSView& control) {
  // The control's second next responder is in its row.
  auto first = control.nextResponder();
  auto second = first ? std::dynamic_pointer_cast<NSView>(first->nextResponder()) : nullptr;
  auto outline = hotkeyOutlineViewNew();
  long row = outline->rowForView(second);
  return std::dynamic_pointer_cast<NSTreeNode>(outline->itemAtRow(row));
}

// Reports the change and does nothing else; it does not write the configuration. The box's state
// is read as it is after the click. A sender that is not a button would be reported as unchecked.
void VLSettingShortcutsViewController::onEnableGlobalShortcut(NSControl& sender) {
  auto item = itemForControl(sender);
  if (!item) return;
  auto code = groupCodeOfItem(item);
  if (!code) return;
  auto* box = dynamic_cast<NSButton*>(&sender);
  trackEnableGlobalShortcutIn(*code, labelOf(item->representedString()), box && box->state() == NSControlStateValueOn);
}

// The warnings are refreshed after the defaults are back, so they are worked out from the restored
// combinations. The toast needs a window with a coordinator; without one the restore still takes
// place, and the spoken message is still requested.
void VLSettingShortcutsViewController::onRestoreButtonClick(NSControl&) {
  track(0, kSettingRestore, kTypeRestore, nullptr, nullptr, nullptr);
  VLHotkeyConfiguration::restoreDefaults();
  VLSpeecher::speakString(localizedString("LN_Settings_Accessibility_Restore_Success_41839"));
  updateAllHotkeyWarning();
  auto toast = VLToast::temporaryToastWithType(VLToastTypeConfirmation,
                                               localizedString("LN_Settings_Hotkey_Restore_Toast_41839"));
  auto window = settingMgr();
  if (auto coordinator = window ? window->toastCoordinator() : nullptr) coordinator->addToast(toast);
}

// Shows the tip once per user: the flag in the user defaults is set right after the popover is
// shown, and later calls return at the top.
void VLSettingShortcutsViewController::showShortcutTipIfNeed() {
  auto& defaults = NSUserDefaults::standardUserDefaults();
  if (defaults.boolForKey(kShownTipKey)) return;
  if (!shortcutPopover_) shortcutPopover_ = std::make_shared<VLPopoverManager>();
  auto tip = localizedString("LN_Hotkey_Shortcut_Tip_41839");
  auto field = shortcutFieldNew();
  // The popover is placed from the label's frame, so the views must have been laid out. A frame
  // with origin (20, 100) gives the rectangle an origin of (26, 20), with the size unchanged.
  auto rect = field->frame();
  rect.origin.x += kTipOffsetX;
  rect.origin.y += kTipOffsetY;
  shortcutPopover_->showContent(tip, tip, rect, field, kTipEdge);
  // The flag prevents a second registration. The observer is keyed by this page's raw address, so
  // it has to be removed before the page dies, while the block itself holds the page weakly.
  if (!observingLiveScroll_) {
    std::weak_ptr<VLSettingShortcutsViewController> weak = weakSelf(this);
    NSNotificationCenter::defaultCenter().addObserver(this, NSScrollViewDidLiveScrollNotification,
                                                      shortcutsContainerViewNew().get(),
                                                      [weak](const NSNotification& note) {
                                                        if (auto self = weak.lock()) self->scrollViewDidWhell(note);
                                                      });
    observingLiveScroll_ = true;
  }
  defaults.setBool(true, kShownTipKey);
}

void VLSettingShortcutsViewController::scrollViewDidWhell(const NSNotification&) { closeShortcutTipIfNeed(); }

// Called on scrolling and when the page disappears. If the tip is not showing, nothing changes,
// the observer included; cleanUp removes one that is still registered.
void VLSettingShortcutsViewController::closeShortcutTipIfNeed() {
  if (!shortcutPopover_ || !shortcutPopover_->shown()) return;
  shortcutPopover_->close();
  // Uses the member and not the accessor, which would create the scroll view if there were none
  // yet.
  NSNotificationCenter::defaultCenter().removeObserver(this, NSScrollViewDidLiveScrollNotification,
                                                       shortcutsContainerViewNew_.get());
  observingLiveScroll_ = false;
}

// The one way out for this page's events. If no tracker is registered, the event is dropped
// silently. A nullptr argument becomes a JSON null.
void VLSettingShortcutsViewController::track(std::int32_t subcategory, std::int32_t name, std::int32_t type,
                                             const nlohmann::json& oldValue, const nlohmann::json& newValue,
                                             const nlohmann::json& context) {
  if (auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>())
    tracker->trackSettingInteractionOfCategory(kTrackingCategory, subcategory, name, type, oldValue, newValue, context);
}

void VLSettingShortcutsViewController::trackChangeShortcutIn(std::int32_t subcategory, const std::string& label,
                                                             const nlohmann::json& from, const nlohmann::json& to) {
  track(subcategory, kSettingChangeShortcut, kTypeChangeShortcut, from, to, label);
}

// The old value is not read from anywhere but taken as the opposite of the new one. Ticking the
// box gives checked = true and sends "uncheck" as the old value and "check" as the new.
void VLSettingShortcutsViewController::trackEnableGlobalShortcutIn(std::int32_t subcategory, const std::string& label,
                                                                   bool checked) {
  track(subcategory, kSettingGlobalShortcut, kTypeGlobalShortcut, checked ? "uncheck" : "check",
        checked ? "check" : "uncheck", label);
}

// Policy comes first and applies even when nobody is signed in. After that, a signed-out user gets
// true without the message service's own setting being asked; a signed-in user gets that setting,
// or false if the service is absent.
bool VLSettingShortcutsViewController::isScreenshotEnable() const {
  auto message = VLRouterCenter::shared().singletonForProtocol<VLMessageProtocol>();
  if (message && message->isDesktopScreenCaptureDisabledByGPO()) return false;
  if (!VLSettingHelper::isLogin()) return true;
  return message && message->isScreenCaptureEnabled();
}

// Life.

void VLSettingShortcutsViewController::expandAttachedGroups() {
  // Has to follow reloadData, since after updateHotkey the nodes are new objects whose expanded
  // state the outline does not know. The parent test keeps a detached contactCenterNode_ from
  // being passed to the outline.
  auto outline = hotkeyOutlineViewNew();
  if (!hotkeyTree_->childNodes().empty()) outline->expandItem(hotkeyTree_->childNodes().front());
  if (contactCenterNode_ && contactCenterNode_->parentNode() == hotkeyTree_) outline->expandItem(contactCenterNode_);
}

void VLSettingShortcutsViewController::viewDidLoad() {
  auto root = view();
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(root)) base->setVlBackgroundColor(StarlingColor::fillDefault());
  info("-[VLSettingShortcutsViewController viewDidLoad]");
  // The page takes the actions its views send without a target.
  root->setNextResponder(weakSelf(this));
  // Views must exist before constraints can refer to them, and the tree must exist before the
  // outline is reloaded further down.
  setupViews();
  setupConstraints();
  updateHotkey();
  auto self = strongSelf(this);
  // A strong capture on purpose or not, it means this handler keeps the page alive: dropping
  // outside references is not enough, and cleanUp must be called to release it.
  expandHandlerSlot() = [self](const std::shared_ptr<NSObject>& item) { self->onExpandCollapseItem(item); };
  gExpandHandlerOwner = this;
  auto outline = hotkeyOutlineViewNew();
  outline->setAccessibilityDescription(localizedString("LN_Settings_Accessibility_Hotkey_Table_41839"));
  outline->layer().backgroundColor = StarlingColor::vlBackground();
  outline->setIndentationPerLevel(0);
  // The outline belongs to the page and keeps this block, so strong pointers to either would form
  // a cycle. If one of them is gone, the block returns false and the key counts as unhandled.
  std::weak_ptr<VLSettingShortcutsViewController> weak = self;
  std::weak_ptr<VLHotkeyOutlineView> weakOutline = outline;
  outline->setInterceptKeyDownBlock([weak, weakOutline](const NSEvent& event) {
    auto page = weak.lock();
    auto list = weakOutline.lock();
    return page && list && page->processOutlineView(*list, &event);
  });
  outline->reloadData();
  expandAttachedGroups();
  updateAllHotkeyWarning();
}

void VLSettingShortcutsViewController::viewDidAppear() {
  info("-[VLSettingShortcutsViewController viewDidAppear]");
  // The window has placed the page: lay its views out at this size.
  vl_layoutConstraints(view());
  // The tree is built again on each appearance because the auto-hide setting, which decides
  // whether some entries are listed, may have changed while the page was hidden.
  updateHotkey();
  auto outline = hotkeyOutlineViewNew();
  outline->reloadData();
  expandAttachedGroups();
  // Runs after the reload, so that the key view loop is worked out from the rows as they are now.
  // The tip comes last because it is placed by a frame that the layout above has settled.
  if (auto window = view()->window()) window->recalculateKeyViewLoop();
  showShortcutTipIfNeed();
}

void VLSettingShortcutsViewController::viewDidDisappear() {
  info("-[VLSettingShortcutsViewController viewDidDisappear]");
  closeShortcutTipIfNeed();
}

// Undoes what showing and loading set up, and can run more than once: each part is guarded by a
// pointer, a flag or the owner check.
void VLSettingShortcutsViewController::cleanUp() {
  info("-[VLSettingShortcutsViewController cleanUp]");
  if (shortcutPopover_) {
    shortcutPopover_->close();
    shortcutPopover_ = nullptr;
  }
  if (observingLiveScroll_) {
    NSNotificationCenter::defaultCenter().removeObserver(this);
    observingLiveScroll_ = false;
  }
  // Only the page that filled the slot empties it: a page that never loaded
  // must not drop the handler of the one that did. The handler may hold the
  // last reference to this page, so it goes last.
  if (gExpandHandlerOwner == this) {
    // Cleared before the handler is destroyed. If held has the last reference to this page, its
    // end runs the destructor and so cleanUp again; that inner run finds no owner match and leaves
    // the slot alone. No member may be used after this block, as the page may be gone.
    gExpandHandlerOwner = nullptr;
    ExpandHandler held = std::move(expandHandlerSlot());
    expandHandlerSlot() = nullptr;
  }
}
