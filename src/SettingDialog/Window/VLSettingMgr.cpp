/*
 * Owns the settings window: builds it, shows it on a given tab, swaps the page on the right when
 * the side bar selection moves, and takes the page down on close. The tab registry is the source
 * of the pages; reloadTabsWithTabID copies them into the side bar and picks a row, and a row
 * change reaches tableViewSelectedRowDidChange, which removes the old page view and inserts the
 * new one. Pages live either in the right scroll view or straight in the content view, depending
 * on their tab's info. startUp has to run before the window is built, because it sets the extra
 * width that the layout reads.
 */
#include "SettingDialog/Window/VLSettingMgr.h"

#include "App/HostNotifications.h"
#include "App/VLCEventTrackerProtocol.h"
#include "App/VLUpgradeMgrProtocol.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLSTPTHelper.h"
#include "Helper/VLSettingMgrSink.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "Osprey/IVLMiniTabsMgr.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Setting/Audio/VLDeviceStatusHelper.h"
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Page/VLSettingItemMainView.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Page/VLSettingRightScrollView.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingDialog/Window/VLSettingWindowContentView.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextBubbleButton.h"
#include "Starling/VLTrackingScrollView.h"
#include "Starling/VLUnsharablePanel.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLCloseVirtualEffectsWindow.h"

std::shared_ptr<VLSettingMgr> VLSettingMgr::shared() {
  return VLSingleton<VLSettingMgr>::shared([] {
    auto mgr = std::make_shared<VLSettingMgr>();
    // The process's window is the one its tabs ask until another is built.
    VLSettingTabRegisterCenter::shared()->setSettingWindow(std::static_pointer_cast<IVLSettingWindow>(mgr));
    return mgr;
  });
}

// The host keeps the controller for the process; this runs only if it lets go.
VLSettingMgr::~VLSettingMgr() {
  VLSettingLog("VLSettingMgr dealloc");
  dropSearchViewController();
  cleanUp();
  // The close above cannot reach this half-destroyed delegate: leave no
  // observer keyed by a dead controller.
  removeNotificationObservers();
  if (rightScrollView_) rightScrollView_->removePreferKeyViews();
  NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this, "checkOcclusionState");
}

void VLSettingMgr::loadRouterable() {
  // Managers that open or toast on the window reach it through its seam.
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingMgr, IVLSettingWindow>(VLClass<VLSettingMgr>{});
}

namespace {
// Widens the window and the side bar by the same amount and leaves the page at its width:
// identifier 7 gives 48, so the window is 848 wide, the side bar 276 and the page starts at x =
// 276.
double extraWidthForLanguage(int identifier) {
  switch (identifier) {
    case 6:
      return 34;
    case 7:
      return 48;
    case 10:
    case 16:
      return 24;
    default:
      return 0;
  }
}

constexpr double kWindowBaseWidth = 800;
constexpr double kWindowHeight = 660;
constexpr double kSideBarWidth = 228;
// The side bar and page widths add up to the base width, 228 + 572 = 800; change one and the
// others must follow.
constexpr double kPageWidth = 572;
constexpr double kTitleBarHeight = 45;
}  // namespace

void VLSettingMgr::startUp() {
  VL_CHECK_MAIN_THREAD();
  VLSettingTabRegisterCenter::shared()->setSettingWindow(std::static_pointer_cast<IVLSettingWindow>(strongSelf(this)));
  VLSettingTabRegisterCenter::shared()->startUp();
  // loadWindow and pageArea read this, so it has to be known before the window is first built.
  languageExtraWidth_ = extraWidthForLanguage(VLUtil::getCurrentLaguageIdentifer());
  VLNetworkDiagnosticManager::sharedInstance()->setUp();

  // The notification center keeps the block, so the capture is weak; a strong one would keep this
  // object alive until the observer is removed.
  std::weak_ptr<VLSettingMgr> weak = strongSelf(this);
  NSNotificationCenter::defaultCenter().addObserver(this, kNoti_ChatUIEx_Installed, nullptr,
                                                    [weak](const NSNotification& note) {
                                                      if (auto self = weak.lock()) self->settingexDidInstall(note);
                                                    });

  auto& router = VLRouterCenter::shared();
  if (auto menu = router.singletonForProtocol<IVQMainMenuMgr>()) {
    std::weak_ptr<VQMainMenuItemDelegate> delegate = strongSelf(this);
    menu->registerDelegate(delegate, 1);
    menu->registerDelegate(delegate, 29);
  } else {
    VLSettingLog("[VLSettingMgr] IVQMainMenuMgr not available");
  }

  auto self = strongSelf(this);
  router.registerTartget<VLVappStatusProtocol>(self);
  router.registerTartget<VLPTSinkProtocol>(self);
  router.registerTartget<VLVideoEventProtocol>(self);
  router.registerTartget<VLMeetingProtocol>(self);
  router.registerTartget<VLPTUIEventCenterProtocol>(self);
  router.registerTartget<VLLoginProtocol>(self);

  VLDeviceStatusHelper::shared()->startup();
}

// Listens for one installation: the observer added in startUp is removed by name, and the others
// stay.
void VLSettingMgr::settingexDidInstall(const NSNotification&) {
  NSNotificationCenter::defaultCenter().removeObserver(this, kNoti_ChatUIEx_Installed);
}

// Window building.

void VLSettingMgr::loadWindow() {
  VL_CHECK_MAIN_THREAD();
  // The tabs ask the window that is built.
  VLSettingTabRegisterCenter::shared()->setSettingWindow(std::static_pointer_cast<IVLSettingWindow>(strongSelf(this)));
  const double e = languageExtraWidth_, W = kWindowBaseWidth + e, H = kWindowHeight;
  auto panel =
      VLUnsharablePanel::make(NSMakeRect(0, 0, W, H), NSWindowStyleMaskTitled | NSWindowStyleMaskClosable |
                                                          NSWindowStyleMaskMiniaturizable | NSWindowStyleMaskResizable);
  // Stored before the rest is laid out, because pageArea takes its height from contentView_.
  contentView_ = VLSettingWindowContentView::initWithFrame(NSMakeRect(0, 0, W, H));
  contentView_->setAutoresizingMask(NSViewWidthSizable | NSViewHeightSizable);
  panel->setContentView(contentView_);
  panel->setAllowsToolTipsWhenApplicationIsInactive(true);
  panel->setDelegate(std::weak_ptr<NSWindowDelegate>(strongSelf(this)));
  // Equal minimum and maximum widths mean that the user can resize the height alone, from 660 up.
  panel->setMinSize({W, kWindowHeight});
  panel->setMaxSize({W, FLT_MAX_POINTS});
  panel->center();
  std::weak_ptr<VLSettingMgr> weak = strongSelf(this);
  // The close button's action is replaced, so a click goes to closeWindowButtonDidClick and not
  // straight to the window.
  panel->standardWindowButton(NSWindowButton::Close)->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->closeWindowButtonDidClick();
  });
  panel->standardWindowButton(NSWindowButton::Miniaturize)->setEnabled(false);

  leftView_ = std::make_shared<NSView>(NSMakeRect(0, kTitleBarHeight, kSideBarWidth + e, H - kTitleBarHeight));
  leftView_->setAutoresizingMask(NSViewHeightSizable);
  contentView_->addSubview(leftView_);

  // The left view is not flipped: the search field's y counts from its bottom.
  setUpSearchField();

  // The left view is 660 - 45 = 615 high. The list takes 12 to 554 from the bottom, which leaves
  // 61 points free above it.
  leftScrollView_ = std::make_shared<VLTrackingScrollView>(NSMakeRect(10, 12, 210 + e, 542));
  leftScrollView_->setAutoresizingMask(NSViewHeightSizable);
  leftScrollView_->setDrawsBackground(false);
  leftScrollView_->setDelegate(std::weak_ptr<VLTrackingScrollViewProtocol>(sideBar_));
  leftView_->addSubview(leftScrollView_);

  leftTableView_ = std::make_shared<VLSettingSideBarTableView>(NSMakeRect(0, 0, 210 + e, 542));
  auto column = std::make_shared<NSTableColumn>("SideBarTableViewColumn");
  column->setWidth(210 + e);
  column->setResizingMask(NSTableColumnAutoresizingMask);
  leftTableView_->addTableColumn(column);
  leftTableView_->setHeaderView(false);
  leftTableView_->setBackgroundColor(NSColor::clearColor());
  leftTableView_->setAllowsEmptySelection(false);
  leftTableView_->setDelegate(std::weak_ptr<NSTableViewDelegate>(sideBar_));
  leftTableView_->setDataSource(std::weak_ptr<NSTableViewDataSource>(sideBar_));
  sideBar_->setTableView(leftTableView_);
  sideBar_->setOnSelectedRowDidChange([weak] {
    if (auto self = weak.lock()) self->tableViewSelectedRowDidChange();
  });
  leftTableView_->setAccessibilityLabel("Category List");
  leftTableView_->makeIntercellZeroSpacingOnARM();
  leftScrollView_->setDocumentView(leftTableView_);
  if (VLUtil::systemMajorVersion() <= 11)
    leftScrollView_->setHasVerticalScroller(leftTableView_->frame().height() >= leftScrollView_->frame().height());

  rightScrollView_ = VLSettingRightScrollView::initWithFrame(pageArea());
  rightScrollView_->setAutoresizingMask(NSViewHeightSizable);
  contentView_->addSubview(rightScrollView_);

  setWindow(panel);
}

void VLSettingMgr::windowDidLoad() {
  if (auto w = window()) {
    w->setTitle(localizedString("Settings"));
    w->setLevel(suitableWindowLevel());
  }
}

std::shared_ptr<VLUnsharablePanel> VLSettingMgr::panel() {
  return std::dynamic_pointer_cast<VLUnsharablePanel>(window());
}

// At the base size with no extra width this is x 228, y 45, 572 by 615. The height follows the
// content view, so a page inserted after a resize fills the window.
NSRect VLSettingMgr::pageArea() const {
  double H = contentView_ ? contentView_->frame().height() : kWindowHeight;
  return NSMakeRect(kSideBarWidth + languageExtraWidth_, kTitleBarHeight, kPageWidth, H - kTitleBarHeight);
}

long VLSettingMgr::suitableWindowLevel() {
  // Read once per process. The stand-in reports only the major version, so
  // 10.x counts as older than 10.14.
  static const int major = VLUtil::systemMajorVersion();
  return major >= 11 ? 3 : VLUtil::getFloatingWindowLevel();
}

// A negative level asks for the default; 0 and up is used as it is.
void VLSettingMgr::setWindowLevel(long level) {
  if (auto w = window()) w->setLevel(level < 0 ? suitableWindowLevel() : level);
}

bool VLSettingMgr::isWindowLoadedAndVisible() const {
  auto* self = const_cast<VLSettingMgr*>(this);
  // The order matters: window() loads the window on demand, so asking for visibility first would
  // build one.
  return isWindowLoaded() && self->window()->isVisible();
}

std::shared_ptr<PVLToastCoordinator> VLSettingMgr::toastCoordinator() {
  if (!toastCoordinator_) toastCoordinator_ = std::make_shared<PVLToastCoordinator>(window());
  return toastCoordinator_;
}

void VLSettingMgr::setAlertView(std::shared_ptr<NSView> alertView) {
  if (auto p = panel()) p->setAlertView(std::move(alertView));
}

std::shared_ptr<NSView> VLSettingMgr::alertView() const {
  // Reading must not build a window, hence the test first; setAlertView goes through panel() and
  // does build one.
  if (!isWindowLoaded()) return nullptr;
  auto p = std::dynamic_pointer_cast<VLUnsharablePanel>(const_cast<VLSettingMgr*>(this)->window());
  return p ? p->alertView() : nullptr;
}

// Showing.

void VLSettingMgr::show() {
  if (!isWindowLoadedAndVisible())
    showWithTabID(VLSettingTabIDGeneral);
  else
    showWindow(nullptr);
}

void VLSettingMgr::showWindow(NSObject* sender, VLSettingTabID tabID, const std::string& deeplinkID) {
  VL_CHECK_MAIN_THREAD();
  // Read before the base class shows the window, since the steps below depend on whether this call
  // opens it.
  bool wasVisible = isWindowLoadedAndVisible();
  auto registry = VLSettingTabRegisterCenter::shared();
  if (!wasVisible) {
    addNotificationObservers();
    postSettingWindowVisibility(true);
    registry->windowWillAppear();
  }
  registry->windowWillActivate();
  NSWindowController::showWindow(sender);
  // Must follow the base showWindow: while the window is hidden, a reload for the tab already
  // selected returns early, and the page taken down by windowWillClose would not come back.
  reloadTabsWithTabID(tabID, deeplinkID, false);
  contentView_->setHidden(false);
  if (!wasVisible) {
    registry->windowDidAppear();
    quitSearching(true);
    window()->makeFirstResponder(leftTableView_);
    VLSettingMgrSink::ensureCreated();
  }
  VLCloseVirtualEffectsWindowOfProcess();
  toastCoordinator()->relayoutIfNeededWhenWindowBecomeShowing();
  auto p = panel();
  p->setAlertWindow(nullptr);
  p->adjustFrameInScreen();
  scheduleOcclusionCheck();
  updateUpgradeButton();
}

void VLSettingMgr::showSettingWithType(VLSettingPageType type, const nlohmann::json& context) {
  VL_CHECK_MAIN_THREAD();
  std::string anchor;
  // A context that is not an object, or whose anchor is not a string, leaves the anchor empty and
  // the page can still open.
  if (context.is_object()) {
    auto it = context.find(kVLSettingAnchorKey);
    if (it != context.end() && it->is_string()) anchor = it->get<std::string>();
  }
  // These types do nothing. They are tested before the lookup, because a type for which no page is
  // found falls back to the General tab.
  if (type == VLSettingPageTypeReserved3 || type == VLSettingPageTypeReserved14 || type == VLSettingPageTypeReserved17)
    return;
  VLSettingPageRoute route;
  auto* page = VLSettingPageWithPageType(type, &route);
  if (!page) return showWithTabID(VLSettingTabIDGeneral, anchor);
  auto& router = VLRouterCenter::shared();
  auto video = [&](void (IVLSettingVirtualTab::*call)()) {
    // The tab is shown first and its method called after, so the method works on an open window;
    // if no object serves the protocol, the tab is shown and nothing more happens.
    showWithTabID(page->tabID);
    if (auto tab = router.singletonForProtocol<IVLSettingVirtualTab>()) (tab.get()->*call)();
  };
  switch (route.step) {
    case VLSettingPageStep::Show:
      return showWithTabID(page->tabID, anchor);
    case VLSettingPageStep::ShowWithoutAnchor:
      return showWithTabID(page->tabID);
    case VLSettingPageStep::ShowVB:
      return video(&IVLSettingVirtualTab::showVB);
    case VLSettingPageStep::ShowFilters:
      return video(&IVLSettingVirtualTab::showFilters);
    case VLSettingPageStep::ShowAvatar:
      return video(&IVLSettingVirtualTab::showAvatar);
    case VLSettingPageStep::ShowVirtualEffects:
      return video(&IVLSettingVirtualTab::showVirtualEffects);
    case VLSettingPageStep::ShowUnmuteAudioPrivacy:
      showWithTabID(page->tabID);
      if (auto tab = router.singletonForProtocol<IVLSettingMeetingTab>()) tab->showUnmuteAudioPrivacyView();
      return;
    case VLSettingPageStep::ShowRingtoneWhileOpen:
      // This step does not open the window: with it closed the request is dropped.
      if (isWindowLoadedAndVisible()) showWithTabID(page->tabID, "notiringtone");
      return;
  }
}

void VLSettingMgr::showAccordingToMainTabs() {
  // Signed out, the main window's tab is not asked for at all. Signed in, "SMS" leads to the Phone
  // page, and an unlisted or missing tab to General.
  if (!VLSettingHelper::isLogin()) return showWithTabID(VLSettingTabIDGeneral);
  std::string tabID;
  if (auto mainRouter = VLRouterCenter::shared().singletonForProtocol<IVLPTRouterCenter>())
    if (auto tabs = mainRouter->singletonForProtocol<IVLMiniTabsMgr>()) tabID = tabs->getCurrentTabID();
  if (tabID == "Hive Chat" || tabID == "Web Chat") return showWithTabID(VLSettingTabIDChat);
  if (tabID == "Phone" || tabID == "SMS") return showWithTabID(VLSettingTabIDPhone);
  showWithTabID(VLSettingTabIDGeneral);
}

// Side bar.

std::int64_t VLSettingMgr::selectedRow() const { return leftTableView_ ? leftTableView_->selectedRow() : -1; }

std::shared_ptr<VLSettingItemViewController> VLSettingMgr::selectedItem() const {
  auto row = selectedRow();
  const auto& items = sideBar_->items();
  // No selection is row -1; the upper bound covers the moment when the side bar has new items but
  // the table still has its old row.
  if (row < 0 || row >= static_cast<std::int64_t>(items.size())) return nullptr;
  return items[static_cast<std::size_t>(row)];
}

// Rebuilds the side bar from the registry and selects tabID, or keeps the present page for
// VLSettingTabIDNone. Returns false without changing anything when the window is hidden, the call
// is not forced and the tab asked for is none or already selected.
bool VLSettingMgr::reloadTabsWithTabID(VLSettingTabID tabID, const std::string& deeplinkID, bool forced) {
  VL_CHECK_MAIN_THREAD();
  // Held before the items are replaced, so the same page can be found again at its new row.
  auto previous = selectedItem();
  VLSettingTabID selectedTabID = previous ? previous->tabID() : 0;
  if ((tabID == selectedTabID || tabID == VLSettingTabIDNone) && !forced && !isWindowLoadedAndVisible()) return false;

  auto registry = VLSettingTabRegisterCenter::shared();
  registry->syncTabs();

  std::vector<std::shared_ptr<VLSettingItemViewController>> pages;
  std::int64_t row = -1;
  registry->enumerateOrderedTabs([&](const std::shared_ptr<IVLSettingBaseTab>& tab) {
    auto page = tab->item();
    // Tabs without a page get no row, so row counts pages: with tabs A, B and C where B has no
    // page, C is row 1.
    if (!page) return;
    if (tabID != VLSettingTabIDNone && tab->info() && tab->info()->tabID() == tabID) {
      row = static_cast<std::int64_t>(pages.size());
      page->setDeeplinkID(deeplinkID);
    } else if (tabID == VLSettingTabIDNone && page == previous) {
      row = static_cast<std::int64_t>(pages.size());
    }
    pages.push_back(page);
  });
  sideBar_->setItems(pages);
  window();  // the table lives with the window
  leftTableView_->reloadData(row < 0 ? 0 : row);
  return true;
}

void VLSettingMgr::aItemWillDelete(const std::shared_ptr<VLSettingItemViewController>& page) {
  // When the reload declines, the list is not rebuilt, so the page is taken out by hand.
  if (reloadTabs()) return;
  sideBar_->removeItem(page);
}

// Returns whether the page was found. False does not mean that nothing moved: with a table
// present, a null or unlisted page selects the first row.
bool VLSettingMgr::makeItemSelected(const std::shared_ptr<VLSettingItemViewController>& page) {
  VL_CHECK_MAIN_THREAD();
  if (!leftTableView_) return false;  // no window yet: no table, no first row to fall back to
  const auto& items = sideBar_->items();
  auto it = page ? std::find(items.begin(), items.end(), page) : items.end();
  if (it == items.end()) {
    leftTableView_->selectFirstRow();
    return false;
  }
  leftTableView_->selectRow(it - items.begin());
  return true;
}

namespace {
// Tells where a page's view lives: 0 and 2 go straight into the content view, 1 into the right
// scroll view. A page without a tab or info gives -1, for which no view is inserted or removed.
std::int64_t implementedByOf(const std::shared_ptr<VLSettingItemViewController>& page) {
  auto tab = page ? page->tab() : nullptr;
  return tab && tab->info() ? tab->info()->implementedBy() : -1;
}

// Asked of every view of the window on a search: the cast takes no reference.
std::shared_ptr<VLSettingItemViewController> pageOfMainView(const std::shared_ptr<NSView>& view) {
  const auto* main = dynamic_cast<const VLSettingItemMainView*>(view.get());
  return main ? std::dynamic_pointer_cast<VLSettingItemViewController>(main->enclosingViewController()) : nullptr;
}

// Later subviews lie on top, so the search runs backwards and finds the topmost page first. The
// root view itself is not tested.
std::shared_ptr<VLSettingItemViewController> searchTree(const std::shared_ptr<NSView>& view) {
  const auto& subviews = view->subviews();
  for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
    if (auto page = pageOfMainView(*it)) return page;
    if (auto page = searchTree(*it)) return page;
  }
  return nullptr;
}
}  // namespace

// Finds the page from the view tree, not from the selection, because the table has already moved
// on when the old page must be removed. Whether the right scroll view is attached tells which
// place to look in first; then the whole tree is searched, and last the side bar's own pages.
std::shared_ptr<VLSettingItemViewController> VLSettingMgr::findTheShowingItem() {
  if (!contentView_) return nullptr;
  if (!rightScrollView_->superview()) {
    // Only the topmost main view counts; one whose page is gone gives no
    // answer and the deeper searches below decide.
    const auto& subviews = contentView_->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
      if (auto main = std::dynamic_pointer_cast<VLSettingItemMainView>(*it)) {
        if (auto page = std::dynamic_pointer_cast<VLSettingItemViewController>(main->enclosingViewController()))
          return page;
        break;
      }
  } else if (auto base = std::dynamic_pointer_cast<VLBaseView>(rightScrollView_->documentView())) {
    if (auto page = std::dynamic_pointer_cast<VLSettingItemViewController>(base->controller())) return page;
  }
  if (auto page = searchTree(contentView_)) return page;
  for (const auto& page : sideBar_->items()) {
    // view() would load a page that was not shown yet, so loaded pages alone are asked.
    if (!page->isViewLoaded()) continue;
    auto kind = implementedByOf(page);
    if ((kind == 0 || kind == 2) && page->view()->superview()) return page;
    if (kind == 1 && rightScrollView_->documentView() == page->view()) return page;
  }
  return nullptr;
}

// The removal is handed to viewDisappear as a block instead of being done here. The block uses
// locals by reference and must therefore run before viewDisappear returns; the same holds for the
// viewAppear blocks.
void VLSettingMgr::takeDown(const std::shared_ptr<VLSettingItemViewController>& page) {
  auto kind = implementedByOf(page);
  auto view = page->view();
  page->viewDisappear([&] {
    if (kind == 1)
      rightScrollView_->setDocumentView(nullptr);
    else if (kind == 0 || kind == 2)
      view->removeFromSuperview();
  });
}

void VLSettingMgr::tableViewSelectedRowDidChange() {
  VL_CHECK_MAIN_THREAD();
  auto oldItem = findTheShowingItem();
  auto newItem = selectedItem();
  // The same page chosen again is not taken down; it just goes to the deeplink that the reload may
  // have set.
  if (oldItem && oldItem == newItem) {
    newItem->navigateToDeeplink();
    return;
  }
  if (oldItem && oldItem->isViewLoaded()) takeDown(oldItem);
  if (auto v = newItem ? newItem->view() : nullptr) {
    auto c = contentView_;
    if (!c) return;
    double H = c->frame().height();
    v->setAutoresizingMask(v->autoresizingMask() | NSViewHeightSizable);
    auto kind = implementedByOf(newItem);
    if (kind == 1) {
      // Out of the view tree the scroll view did not follow window resizes, so its frame is set
      // anew before it returns.
      rightScrollView_->setFrame(pageArea());
      c->addSubview(rightScrollView_);
      newItem->viewAppear([&] {
        v->setFrameSize({kPageWidth, H - kTitleBarHeight});
        rightScrollView_->setDocumentView(v);
        rightScrollView_->scrollToPoint({0, 0});
      });
    } else if (kind == 0 || kind == 2) {
      // A detached scroll view is also how findTheShowingItem knows that the page sits directly in
      // the content view.
      rightScrollView_->removeFromSuperview();
      newItem->viewAppear([&] {
        v->setFrame(pageArea());
        c->addSubview(v);
      });
    }
    rightScrollView_->setAccessibilityLabel(newItem->title() + " settings");
  }
  selectionDidChangeFrom(oldItem, newItem);
}

void VLSettingMgr::selectionDidChangeFrom(const std::shared_ptr<VLSettingItemViewController>&,
                                          const std::shared_ptr<VLSettingItemViewController>&) {
  std::weak_ptr<VLSettingMgr> weak = strongSelf(this);
  // Waits for a later turn of the main queue, after the views have been swapped. The
  // isWindowLoaded test keeps window() from building a window just for this.
  dispatch_async(dispatch_get_main_queue(), [weak] {
    if (auto self = weak.lock())
      if (self->isWindowLoaded()) self->window()->recalculateKeyViewLoop();
  });
}

// Hover.

// Activation.

void VLSettingMgr::scheduleOcclusionCheck() {
  auto& loop = NSRunLoop::mainRunLoop();
  // Cancelling first leaves one pending check, 0.5 seconds after the last call.
  loop.cancelPreviousPerformRequests(this, "checkOcclusionState");
  std::weak_ptr<VLSettingMgr> selfProxy = strongSelf(this);
  loop.performAfterDelay(this, "checkOcclusionState", 0.5, [selfProxy] {
    if (auto self = selfProxy.lock()) self->checkOcclusionState();
  });
}

void VLSettingMgr::checkOcclusionState() {
  auto p = panel();
  // Goes on only if no part of the window can be seen, for example behind other windows: the alert
  // is dropped and the window is raised to the floating level.
  if (!p || (p->occlusionState() & NSWindowOcclusionStateVisible)) return;
  p->setAlertView(nullptr);
  p->setLevel(VLUtil::getFloatingWindowLevel());
  p->orderFront();
}

void VLSettingMgr::updateUpgradeButton() {
  if (VLSTPTHelper::canUpgrade() && VLSTPTHelper::canAccessVeltWebService()) {
    if (btnUpgrade_) {
      if (btnUpgrade_->superview() != contentView_) contentView_->addSubview(btnUpgrade_);
    } else {
      btnUpgrade_ = std::make_shared<VLTextBubbleButton>();
      btnUpgrade_->setColorStyle(0);
      btnUpgrade_->setImage(nullptr);
      btnUpgrade_->setIgnoresMultiClick(true);
      btnUpgrade_->setTitle(localizedString("LN_Upgrade_Now_41323"));
      btnUpgrade_->setBubbleText(localizedString("LN_UpgradeToVeltMore_676695"));
      contentView_->addSubview(btnUpgrade_);
      btnUpgrade_->sizeToFit();
      double width = btnUpgrade_->frame().width();
      // Needs the fitted width from sizeToFit: in a content view 800 wide, a button 120 wide
      // starts at 800 - 23 - 120 = 657 and ends 23 from the right edge.
      btnUpgrade_->setFrameOrigin({contentView_->frame().width() - 23 - width, 10});
      std::weak_ptr<VLSettingMgr> weak = strongSelf(this);
      btnUpgrade_->setAction([weak](NSControl&) {
        if (auto self = weak.lock()) self->onUpgrade();
      });
      btnUpgrade_->setPreferredBubbleEdge(3);
      btnUpgrade_->setBubbleBehavior(33);
      btnUpgrade_->setBubbleMaxWidth(200);
    }
    // Runs on each update that shows the button, not just the first; onUpgrade reports the click
    // with false.
    if (auto upgrade = VLRouterCenter::shared().singletonForProtocol<VLUpgradeMgrProtocol>())
      upgrade->eventTrackingFrom(3, true);
  } else if (btnUpgrade_) {
    btnUpgrade_->removeFromSuperview();
  }
}

void VLSettingMgr::onUpgrade() {
  auto upgrade = VLRouterCenter::shared().singletonForProtocol<VLUpgradeMgrProtocol>();
  if (!upgrade) {
    VLSettingLog("[VLSettingMgr] Interface not available");
    return;
  }
  upgrade->eventTrackingFrom(3, false);
  upgrade->showUpgradeWindowIn(window().get());
}

// The observers while the window is open, the visibility message, the URL
// actions, router targets and menu items are in VLSettingMgr+Routing.cpp.

// Closing.

void VLSettingMgr::close() {
  VL_CHECK_MAIN_THREAD();
  NSWindowController::close();
}

void VLSettingMgr::cleanUp() {
  // Closing comes first, so that windowWillClose can still do its work; then the observers of this
  // object go, including the one from startUp.
  close();
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

void VLSettingMgr::windowWillClose(const NSNotification& notification) {
  VL_CHECK_MAIN_THREAD();
  // Makes a second close a no-op, since the work below belongs to an open window.
  if (!isWindowLoadedAndVisible()) return;
  if (auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>())
    tracker->trackSettingInteractionWithSource(0, 63, 46, 38, nullptr);
  auto registry = VLSettingTabRegisterCenter::shared();
  registry->windowWillClose(notification);
  // A level set by checkOcclusionState or setWindowLevel does not carry over to the next opening.
  window()->setLevel(suitableWindowLevel());
  NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this, "checkOcclusionState");
  removeNotificationObservers();
  contentView_->setHidden(true);
  // A closed window holds no page views: the search page goes even when the
  // side bar was empty, though only a side bar that held pages is announced.
  if (sideBar_->items().empty()) {
    dropSearchViewController();
    return;
  }
  // Has to come before setItems, because the search for the showing page may go through the side
  // bar's items.
  if (auto showing = findTheShowingItem(); showing && showing->isViewLoaded()) takeDown(showing);
  std::vector<std::shared_ptr<VLSettingItemViewController>> kept;
  // The list is refilled from the registry, so a page that belongs to no tab drops out.
  registry->enumerateOrderedTabs([&](const std::shared_ptr<IVLSettingBaseTab>& tab) {
    if (auto page = tab->item()) kept.push_back(page);
  });
  sideBar_->setItems(kept);
  dropSearchViewController();
  postSettingWindowVisibility(false);
}

void VLSettingMgr::windowWillMiniaturize(const NSNotification&) {
  // Level 0 is the normal window level; windowDidDeminiaturize puts back the default level, not
  // one given to setWindowLevel.
  if (isWindowLoaded()) window()->setLevel(0);
}
void VLSettingMgr::windowDidDeminiaturize(const NSNotification&) {
  if (isWindowLoaded()) window()->setLevel(suitableWindowLevel());
}
void VLSettingMgr::windowDidBecomeKey(const NSNotification&) {
  if (isWindowLoadedAndVisible()) VLSettingTabRegisterCenter::shared()->windowDidBecomeKey();
}
