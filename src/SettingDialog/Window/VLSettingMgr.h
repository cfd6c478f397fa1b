/*
 * Puts one controller between the host and the Settings window, so menu items, URL actions,
 * meeting and login events all land on the same object. The inline show variants end in the
 * three-argument showWindow, the reload shorthands in reloadTabsWithTabID, and both cancel and the
 * close button in close(). Table, hover and arrow-key callbacks pass straight to the side bar
 * controller, while the change of selected row stays with the manager. The side bar controller
 * exists from construction on, whereas the views start out null.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/HostEventProtocols.h"
#include "App/IVQMainMenuMgr.h"
#include "AppKit/NSWindowController.h"
#include "Helper/VLVideoEventProtocol.h"
#include "SettingAPI/IVLSettingMgr.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingAPI/VLSettingTabID.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "SettingDialog/SideBar/VLSettingSideBarController.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/VLTrackingScrollViewProtocol.h"

// Forward declarations are enough for types used here as shared pointers, references or plain
// pointers. The side bar controller differs: the inline forwarders call into it and make_shared
// builds it in a member initialiser, so its full header has to stay included.
class NSView;
class PVLTextInputField;
class PVLToastCoordinator;
class VLSettingItemViewController;
class VLSettingSearchViewController;
struct SearchResultItem;
class VLSettingRightScrollView;
class VLSettingSideBarTableView;
class VLSettingWindowContentView;
class VLTextBubbleButton;
class VLTrackingScrollView;
class VLUnsharablePanel;
struct NSNotification;

inline constexpr const char* kVLSettingAnchorKey = "kVLSettingAnchorKey";

// The Settings window controller, a process singleton. It is started by the
// host, builds the window on the first show, owns the side bar's pages while
// the window is open, and serves the host's events, menu items and URL actions.
class VLSettingMgr : public NSWindowController,
                     public NSWindowDelegate,
                     public IVLSettingMgr,
                     public IVLSettingWindow,
                     public VQMainMenuItemDelegate,
                     public VLVappStatusProtocol,
                     public VLPTSinkProtocol,
                     public VLVideoEventProtocol,
                     public VLMeetingProtocol,
                     public VLPTUIEventCenterProtocol,
                     public VLLoginProtocol,
                     public PVLTextInputFieldDelegate {
 public:
  // The body is empty, yet the member initialisers run: sideBar_ gets its controller,
  // languageExtraWidth_ is 0 and the remaining shared pointers are null. Code that runs before the
  // window is built has to reckon with those nulls.
  VLSettingMgr() : NSWindowController("VLSettingMgr") {}
  ~VLSettingMgr() override;
  static std::shared_ptr<VLSettingMgr> shared();
  // Registers the class as URL-invocation handler.
  static void load();
  // The routerable category: binds IVLSettingMgr and IVLSettingWindow to the class.
  static void loadRouterable();

  void startUp();
  double languageExtraWidth() const { return languageExtraWidth_; }

  // Showing.
  void show();
  void showWithTabID(VLSettingTabID tabID) { showWithTabID(tabID, {}); }
  // Passes a null sender, so showWindow must not rely on having one. The call
  // showWithTabID(VLSettingTabIDChat), for instance, arrives here with an empty deeplinkID and
  // becomes showWindow(nullptr, VLSettingTabIDChat, {}).
  void showWithTabID(VLSettingTabID tabID, const std::string& deeplinkID) override {
    showWindow(nullptr, tabID, deeplinkID);
  }
  // Names no page: the three-argument overload receives tab ID 0 and an empty deep link whenever
  // the caller only asked for the window.
  void showWindow(NSObject* sender) override { showWindow(sender, 0, {}); }
  void showWindow(NSObject* sender, VLSettingTabID tabID, const std::string& deeplinkID);
  void showSettingWithType(VLSettingPageType type, const nlohmann::json& context) override;
  void showAccordingToMainTabs() override;
  // The literal travels unchanged to showWindow as the deeplinkID, so whatever resolves deep links
  // on the Chat tab must keep knowing this string.
  void showChatTranslation() override { showWithTabID(VLSettingTabIDChat, "translation"); }

  // Window state.
  std::shared_ptr<NSWindow> window() override { return NSWindowController::window(); }
  bool isWindowLoaded() const override { return NSWindowController::isWindowLoaded(); }
  bool isWindowLoadedAndVisible() const override;
  void setWindowLevel(long level);
  static long suitableWindowLevel();
  // Hands out a reference, not a copy. Copy the vector before a loop whose body may add or remove
  // pages, since changing it can invalidate the iterators.
  const std::vector<std::shared_ptr<VLSettingItemViewController>>& settingItems() const { return sideBar_->items(); }
  std::shared_ptr<VLSettingSideBarController> sideBar() const { return sideBar_; }
  std::shared_ptr<VLSettingItemViewController> selectedItem() const override;
  std::int64_t selectedRow() const;

  // Side-bar rebuild; answers NO when it did nothing.
  bool reloadTabsWithTabID(VLSettingTabID tabID, const std::string& deeplinkID, bool forced);
  // Asks for an unforced reload. The result comes back unchanged through both shorthands, so false
  // still means that nothing was done.
  bool reloadTabs() { return reloadTabs(false); }
  // Requests no particular page: reloadTabs(true) becomes reloadTabsWithTabID(VLSettingTabIDNone,
  // {}, true).
  bool reloadTabs(bool forced) override { return reloadTabsWithTabID(VLSettingTabIDNone, {}, forced); }
  void aItemWillDelete(const std::shared_ptr<VLSettingItemViewController>& page);

  void close() override;
  // Cancelling and the close button share the virtual close(), so teardown added there covers both
  // routes.
  void cancelOperation() override { close(); }
  void closeWindowButtonDidClick() { close(); }
  void cleanUp();
  void setAlertView(std::shared_ptr<NSView> alertView) override;
  std::shared_ptr<NSView> alertView() const override;
  std::shared_ptr<PVLToastCoordinator> toastCoordinator() override;
  void onUpgrade();

  // Views, for the window's own pages and tests.
  std::shared_ptr<VLUnsharablePanel> panel() override;
  // The view getters return a shared pointer by value, so a caller that stores the result keeps
  // the view alive after the manager has let go of it. Each yields null as long as its member is
  // unset.
  std::shared_ptr<VLSettingWindowContentView> settingContentView() const { return contentView_; }
  std::shared_ptr<NSView> leftView() const { return leftView_; }
  std::shared_ptr<PVLTextInputField> searchField() const { return searchField_; }
  std::shared_ptr<VLTrackingScrollView> leftScrollView() const { return leftScrollView_; }
  std::shared_ptr<VLSettingSideBarTableView> leftTableView() const { return leftTableView_; }
  std::shared_ptr<VLSettingRightScrollView> rightScrollView() const { return rightScrollView_; }
  std::shared_ptr<VLTextBubbleButton> btnUpgrade() const { return btnUpgrade_; }
  std::shared_ptr<VLSettingSearchViewController> searchViewController() const override { return searchViewController_; }

  // Selection and page switching.
  bool makeItemSelected(const std::shared_ptr<VLSettingItemViewController>& page);
  std::shared_ptr<VLSettingItemViewController> findTheShowingItem();
  void vl_moveHoverToNext(bool down) { sideBar_->vl_moveHoverToNext(down); }

  // Search (VLSettingMgr+Search.cpp).
  void quitSearching(bool clear);
  void quitSearching();
  void createSearchViewController();
  bool focusToSelectedResult();
  void textInputFieldDidUpdate(PVLTextInputField& field, const std::string& text) override;
  bool textInputFieldShouldProcessKeyAction(PVLTextInputField& field, long keyAction) override;
  void textInputFieldDidChangePredicateValidationState(PVLTextInputField&, bool) override {}

  // NSWindowDelegate
  void windowWillClose(const NSNotification& notification) override;
  void windowWillMiniaturize(const NSNotification& notification) override;
  void windowDidDeminiaturize(const NSNotification& notification) override;
  void windowDidBecomeKey(const NSNotification& notification) override;

  // The side bar's table and hover, served by its own controller (sideBar()).
  std::int64_t numberOfRowsInTableView(NSTableView& tableView) { return sideBar_->numberOfRowsInTableView(tableView); }
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView& tableView, NSTableColumn* column, std::int64_t row) {
    return sideBar_->tableViewViewForTableColumn(tableView, column, row);
  }
  std::shared_ptr<NSTableRowView> tableViewRowViewForRow(NSTableView& tableView, std::int64_t row) {
    return sideBar_->tableViewRowViewForRow(tableView, row);
  }
  double tableViewHeightOfRow(NSTableView& tableView, std::int64_t row) {
    return sideBar_->tableViewHeightOfRow(tableView, row);
  }
  bool tableViewShouldSelectRow(NSTableView& tableView, std::int64_t row) {
    return sideBar_->tableViewShouldSelectRow(tableView, row);
  }
  void tableViewSelectionDidChange(const NSNotification& notification) {
    sideBar_->tableViewSelectionDidChange(notification);
  }
  bool respondsToArrowKeys() const { return sideBar_->respondsToArrowKeys(); }
  void downArrowDidPress() { sideBar_->downArrowDidPress(); }
  void upArrowDidPress() { sideBar_->upArrowDidPress(); }
  bool respondsToSelectHoveredRow() const { return sideBar_->respondsToSelectHoveredRow(); }
  void selectHoveredRow() { sideBar_->selectHoveredRow(); }
  // Fixed to true, unlike the queries above, because tableViewSelectedRowDidChange() is
  // implemented by the manager and not passed on to the side bar.
  bool respondsToTableViewSelectedRowDidChange() const { return true; }
  // The selected row changed: the old page goes and the new one shows.
  void tableViewSelectedRowDidChange();
  void mouseMovedOnView(NSView* view) { sideBar_->mouseMovedOnView(view); }
  void mouseEnteredView(NSView* view) { sideBar_->mouseEnteredView(view); }
  void mouseExitedView(NSView* view) { sideBar_->mouseExitedView(view); }
  void scrollWheelView(NSView* view) { sideBar_->scrollWheelView(view); }

  // VQMainMenuItemDelegate
  bool isValidForMenuItem(unsigned long menuItemID, NSMenuItem* menuItem) override;
  void menuItemClicked(unsigned long menuItemID, NSMenuItem* menuItem) override;

  // URL actions of the feature path "setting" (VLSettingMgr+Routing.cpp).
  static nlohmann::json vl_urlRequestInfo();
  static std::shared_ptr<VLSettingMgr> vl_urlSharedTarget();
  // Of the instance actions in this group, those with arguments take them bundled in one JSON
  // value and the others take none. The fields of a payload are therefore not checked by the
  // compiler.
  void closeVideoTab();
  void closeAudioSettingWindowWhenAudioWizardStart();
  void onMeetingAudioDeviceChanged();
  void onMeetingAudioDeviceChangedForCCI();
  void onMeetingDeletePersonalizedAudioSignature(const nlohmann::json& payload);
  void showWithTabIDFromXProc(const nlohmann::json& payload);
  void showWithPageTypeFromXProc(const nlohmann::json& payload);

  // Router targets of the host's event protocols.
  void onVappEnableStatusChanged(bool enabled) override;
  // The four strings arrive by reference, so copy them if they are needed after the call returns.
  bool sinkRingtoneCheckUpdate(const Bsk::CStringT<char>& checkValue, const Bsk::CStringT<char>& downloadURL,
                               const Bsk::CStringT<char>& releaseNote, const Bsk::CStringT<char>& requestID,
                               std::int32_t result) override;
  void onVirtualBackgroundSettingStatusChanged() override;
  void onCallStatusChange(long status) override;
  void machineWillSleep() override;
  void chatUIDidLoad() override;
  void didLogin() override;
  void didLogout() override;

 protected:
  void loadWindow() override;
  void windowDidLoad() override;

 private:
  void settingexDidInstall(const NSNotification& notification);
  void addNotificationObservers();
  void removeNotificationObservers();
  void processWillTerminateNotification(const NSNotification& notification);
  void closeSettingNotification(const NSNotification& notification);
  void machineWillSleepNotification(const NSNotification& notification);
  // Tells the meeting side whether Settings is visible.
  void postSettingWindowVisibility(bool isVisible);
  void scheduleOcclusionCheck();
  void checkOcclusionState();
  void updateUpgradeButton();
  void selectionDidChangeFrom(const std::shared_ptr<VLSettingItemViewController>& oldItem,
                              const std::shared_ptr<VLSettingItemViewController>& newItem);
  void takeDown(const std::shared_ptr<VLSettingItemViewController>& page);
  NSRect pageArea() const;
  void setUpSearchField();
  void searchFieldFirstResponderChanged(bool isFirstResponder);
  void onSearchResult(const SearchResultItem& item);
  void selectEffectsSearchItem(const std::string& itemId);
  void selectPanelSearchItem(std::int32_t kind, bool advanced, const std::string& itemId);
  void dropSearchViewController();

  double languageExtraWidth_ = 0;
  // Built with the object and not with the window, so settingItems() and the forwarders have a
  // controller to call before any view exists.
  std::shared_ptr<VLSettingSideBarController> sideBar_ = std::make_shared<VLSettingSideBarController>();
  std::shared_ptr<VLSettingWindowContentView> contentView_;
  std::shared_ptr<NSView> leftView_;
  std::shared_ptr<PVLTextInputField> searchField_;
  std::shared_ptr<VLTrackingScrollView> leftScrollView_;
  std::shared_ptr<VLSettingSideBarTableView> leftTableView_;
  std::shared_ptr<VLSettingRightScrollView> rightScrollView_;
  std::shared_ptr<VLTextBubbleButton> btnUpgrade_;
  std::shared_ptr<VLSettingSearchViewController> searchViewController_;
  std::shared_ptr<PVLToastCoordinator> toastCoordinator_;
};
