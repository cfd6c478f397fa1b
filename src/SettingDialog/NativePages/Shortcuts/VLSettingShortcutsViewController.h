/*
 * Declares the controller that serves as the outline's data source and delegate and as the
 * delegate of the recorders in its rows. The outline asks it for nodes and cells, and the cells
 * send clicks and recordings back to it. The tree, the label map and the label pointers form one
 * model that updateHotkey refreshes together. Group clicks take a detour through a static slot
 * shared by all instances, so at any time a single page receives them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppKit/NSImageView.h"
#include "AppKit/NSOutlineView.h"
#include "AppKit/NSTreeNode.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "Starling/VLHotkeyRecorder.h"

// Names alone are enough for these types, because shared_ptr can point to a type that is still
// incomplete. Code that calls into them has to include their headers itself.
class NSButton;
class VLBackgroundView;
class VLButton;
class VLHKImageView;
class VLHotkeyOutlineView;
class VLHotkeyScrollView;
class VLLabel;
class VLPopoverManager;

// The Keyboard Shortcuts page: an outline of shortcut groups and entries,
// each entry with its recorder, warning icon and global check box, under a
// header with an error line and a restore button. The combinations live in
// the host's hot-key configuration; the page arranges, checks and reports.
class VLSettingShortcutsViewController : public VLSettingItemViewController,
                                         public NSOutlineViewDataSource,
                                         public NSOutlineViewDelegate,
                                         public VLHotkeyRecorderDelegate {
 public:
  using ExpandHandler = std::function<void(const std::shared_ptr<NSObject>& item)>;

  VLSettingShortcutsViewController();
  ~VLSettingShortcutsViewController() override;

  std::shared_ptr<IVLSettingBaseTab> settingTab() const { return tab(); }

  void viewDidLoad() override;
  void viewDidAppear() override;
  void viewDidDisappear() override;
  // Has to be called to let a loaded page go, because the handler in the static slot holds a
  // strong reference to it. The destructor calls it as well, and a second run does no harm.
  void cleanUp() override;
  // Its responder chain continues at the page's view's superview.
  std::shared_ptr<NSResponder> nextResponder() const override;
  // Accepts "onCellViewClick:" and refuses other actions. The page's root view names the page as
  // its next responder, which is how actions sent without a target get here.
  bool tryToPerform(const std::string& action, const std::shared_ptr<NSObject>& sender) override;

  // Model.
  void updateHotkey();
  // Null until updateHotkey has run for the first time, and replaced by a new root on each later
  // run, so callers should not keep nodes across a refresh.
  const std::shared_ptr<NSTreeNode>& hotkeyTree() const { return hotkeyTree_; }
  // The last group of the table, kept whether or not it hangs in the tree. Check its parent before
  // handing it to the outline.
  const std::shared_ptr<NSTreeNode>& contactCenterNode() const { return contactCenterNode_; }
  const std::map<std::string, std::string>& hotkeyInfo() const { return hotkeyInfo_; }
  const std::shared_ptr<VLPopoverManager>& shortcutPopover() const { return shortcutPopover_; }

  // Outline data source and delegate.
  long numberOfChildrenOfItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) override;
  // A null item means the root; an index out of range gives null.
  std::shared_ptr<NSObject> child(NSOutlineView& view, long index, const std::shared_ptr<NSObject>& item) override;
  bool isItemExpandable(NSOutlineView& view, const std::shared_ptr<NSObject>& item) override;
  bool isGroupItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) override;
  // Returns a group cell or an entry cell by the item's level in the tree, and null for an item
  // that is not a tree node.
  std::shared_ptr<NSView> viewForTableColumn(NSOutlineView& view, const std::string& column,
                                             const std::shared_ptr<NSObject>& item) override;
  std::shared_ptr<NSView> rowViewForItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) override;
  double heightOfRowByItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) override;
  void outlineViewItemDidExpand(const NSNotification& notification) override;
  void outlineViewItemDidCollapse(const NSNotification& notification) override;

  // Actions and events.
  void onCellViewClick(const std::shared_ptr<NSObject>& sender);
  // Toggles a group; entries and null are ignored.
  void onExpandCollapseItem(const std::shared_ptr<NSObject>& item);
  // True means the key has been dealt with. A null event, or no selected row, gives false.
  bool processOutlineView(NSOutlineView& outlineView, const NSEvent* event);
  // Sends a tracking event for the box's new state; entries in groups that are not reported send
  // none.
  void onEnableGlobalShortcut(NSControl& sender);
  void onRestoreButtonClick(NSControl& sender);
  // Does nothing once the tip has been shown, a fact kept in the user defaults and so across
  // launches.
  void showShortcutTipIfNeed();
  void closeShortcutTipIfNeed();
  void scrollViewDidWhell(const NSNotification& notification);
  // Here subcategory is the group's code, and label is the entry's visible text, sent as the
  // event's context.
  void trackChangeShortcutIn(std::int32_t subcategory, const std::string& label, const nlohmann::json& from,
                             const nlohmann::json& to);
  void trackEnableGlobalShortcutIn(std::int32_t subcategory, const std::string& label, bool checked);
  // NO when desktop capture is off by policy; YES when nobody is signed in.
  bool isScreenshotEnable() const;

  // Recording rules and warnings.
  void hotkeyRecorderIdentifierChanged(VLHotkeyRecorder& recorder) override;
  bool hotkeyRecorderCanRecordCombo(VLHotkeyRecorder& recorder, const VLHotkeyCombo& combo,
                                    const NSErrorPtr& error) override;
  bool hotkeyRecorderCacheRecordComboWithConflictFlag(VLHotkeyRecorder& recorder, const VLHotkeyCombo& combo,
                                                      const NSErrorPtr& error) override;
  void hotkeyRecorderDidEndRecording(VLHotkeyRecorder& recorder) override;
  void hotkeyRecorderDidClearRecording(VLHotkeyRecorder& recorder) override;
  // message may be null when just the answer matters, as when a cell decides whether to hide its
  // warning icon.
  bool isAvailableForHotkey(const std::string& identifier, std::string* message);
  bool isSupportGlobalShortcut(const std::string& identifier) const;
  // True locks the entry's check box: it stays visible but cannot be clicked, whatever
  // isCheckBoxEnableForHotkey says.
  bool isRequiredGlobalShortcut(const std::string& identifier) const;
  bool isCheckBoxEnableForHotkey(const std::string& identifier) const;
  void updateAllHotkeyWarning();
  void showErrorInfo(const std::string& text);
  void hideErrorInfo();

  // Views (made on first use).
  void setupViews();
  // Called after setupViews, as the views have to be there to be constrained.
  void setupConstraints();
  std::shared_ptr<VLLabel> descriptionFieldNew();
  std::shared_ptr<VLLabel> shortcutFieldNew();
  std::shared_ptr<VLLabel> globalShortcutFieldNew();
  std::shared_ptr<NSView> globalShortcutContainerView();
  std::shared_ptr<VLBackgroundView> shadowContainerViewNew();
  std::shared_ptr<VLHotkeyScrollView> shortcutsContainerViewNew();
  // Creates the outline if needed. Clean-up paths should read the member instead, so that closing
  // a page does not build views.
  std::shared_ptr<VLHotkeyOutlineView> hotkeyOutlineViewNew();
  std::shared_ptr<VLButton> restoreButtonNew();
  std::shared_ptr<VLHKImageView> errorImageNew();
  std::shared_ptr<VLLabel> errorFieldNew();
  std::shared_ptr<VLBackgroundView> headerView();
  std::shared_ptr<VLLabel> titleLabel();
  std::shared_ptr<VLLabel> subtitleLabel();
  std::shared_ptr<VLBackgroundView> headerBottomContainer();

  // The process-wide slot every group cell's click goes through.
  static ExpandHandler& expandHandlerSlot();

 private:
  // Compares the item's parent with the current root, so nodes from before the last updateHotkey
  // are not groups any more.
  bool isGroupNode(const std::shared_ptr<NSObject>& item) const;
  // Relies on the control sitting at a fixed depth inside its row; null when no entry is found.
  std::shared_ptr<NSTreeNode> itemForControl(const NSView& control);
  // The tracking subcategory of the item's group; nullopt for none.
  std::optional<std::int32_t> groupCodeOfItem(const std::shared_ptr<NSTreeNode>& item) const;
  // Empty for an identifier without a label; the map is left unchanged.
  std::string labelOf(const std::string& identifier) const;
  std::string conflictMessage(const NSErrorPtr& error, const VLHotkeyCombo& combo) const;
  // Call after the outline has been reloaded, since each refresh brings new nodes that start out
  // collapsed.
  void expandAttachedGroups();
  void updateGroupIcon(const NSNotification& notification, bool expanded);
  void updateEntryCell(const std::string& identifier, bool available, NSView* cell);
  void track(std::int32_t subcategory, std::int32_t name, std::int32_t type, const nlohmann::json& oldValue,
             const nlohmann::json& newValue, const nlohmann::json& context);

  // The invisible root. Its children are groups, which hold localised titles, and their children
  // are entries, which hold identifiers.
  std::shared_ptr<NSTreeNode> hotkeyTree_;
  std::shared_ptr<NSTreeNode> contactCenterNode_;
  // Identifier to visible label. Entries are added and rewritten in place but must not be erased,
  // because labelSlots_ points at the values.
  std::map<std::string, std::string> hotkeyInfo_;
  // Each label of the table's, in its order: where it sits in hotkeyInfo_.
  std::vector<std::string*> labelSlots_;
  // Made when the tip is first shown and dropped in cleanUp, so it stays null for users who have
  // seen the tip before.
  std::shared_ptr<VLPopoverManager> shortcutPopover_;
  // True while the live-scroll observer is registered. It prevents a double registration and tells
  // cleanUp whether there is one to remove.
  bool observingLiveScroll_ = false;

  // The members behind the accessors of the same names, null until first use. Read them directly
  // where a view must not be created as a side effect.
  std::shared_ptr<VLLabel> descriptionFieldNew_, shortcutFieldNew_, globalShortcutFieldNew_, errorFieldNew_,
      titleLabel_, subtitleLabel_;
  std::shared_ptr<NSView> globalShortcutContainerView_;
  std::shared_ptr<VLBackgroundView> shadowContainerViewNew_, headerView_, headerBottomContainer_;
  std::shared_ptr<VLHotkeyScrollView> shortcutsContainerViewNew_;
  std::shared_ptr<VLHotkeyOutlineView> hotkeyOutlineViewNew_;
  std::shared_ptr<VLButton> restoreButtonNew_;
  std::shared_ptr<VLHKImageView> errorImageNew_;
};
