/*
 * Stacks a camera preview, a tab strip and a scrolling collection view, and answers the collection
 * view from a list of section objects. Loading the view creates and constrains the three parts and
 * attaches the observers; a reload then rebuilds the tabs, the section list and its index by tab
 * type before the collection view asks again. Questions about an item, a header or a footer go to
 * the section at that index, and an index outside the list gets an empty answer. Subclasses supply
 * the sections, the preview and the cell classes through virtual methods, so these are fetched
 * after construction. The page owns its views, while callbacks hold it weakly.
 */
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

#include <algorithm>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLThreadCheck.h"
#include "Kestrel/VLPopoverManager.h"
#include "Merlin/VLLogger.h"
#include "Starling/NSView+VLFrameSizeHook.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorPanel.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/View/VLVECreateBackgroundContainerVC.h"
#include "VirtualEffects/View/VLVEHighlightView.h"
#include "VirtualEffects/View/VLVirtualEffectsView.h"

namespace {
constexpr NSRect kPageFrame = {{0, 0}, {480, 628}};
constexpr const char* kListAccessibilityLabel = "Backgroud & effects list";
constexpr const char* kListRoleDescription = "scroll area";
constexpr float kListPriority = 250;

// "dataSource count:%lu, section:%lu" and the item form, put together in one
// buffer: the data source logs every call, thousands a reload.
void appendNumber(std::string& text, long long value) {
  // Room for the longest 64-bit value: 20 characters, either 20 digits unsigned or a minus sign
  // and 19 digits.
  char digits[24];
  char* end = digits + sizeof digits;
  char* at = end;
  // Negating in unsigned arithmetic keeps the smallest long long, whose positive twin does not fit
  // the signed type, from overflowing. For -5 the subtraction wraps round to 5.
  auto rest = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  // Digits are written from the end of the buffer backwards, as the lowest comes out first: 407
  // stores 7, then 0, then 4. Testing after the first pass makes zero print as "0" and not as
  // nothing.
  do {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (value < 0) *--at = '-';
  text.append(at, end);
}
// A null item leaves the item part out, which is the form for whole-section questions. With 5
// sections, section 2 and item 7 the text is "dataSource count:5, section:2, item:7".
std::string dataSourceMessage(std::size_t count, std::int64_t section, const std::int64_t* item = nullptr) {
  std::string text;
  // The fixed words take 34 characters and three numbers at most 20 each, 94 in all, so one
  // reservation covers the longest message.
  text.reserve(96);
  text.append("dataSource count:");
  appendNumber(text, static_cast<long long>(count));
  text.append(", section:");
  appendNumber(text, section);
  if (item) {
    text.append(", item:");
    appendNumber(text, *item);
  }
  return text;
}
std::string dataSourceMessage(std::size_t count, const NSIndexPath& indexPath) {
  return dataSourceMessage(count, indexPath.section, &indexPath.item);
}

}  // namespace

// No shared pointer owns the page yet, so it cannot hand out weak references to itself here;
// attachCollectionView connects the data source and delegate later. Virtual calls would also miss
// a subclass's overrides at this point, so the cell classes are registered in imageScrollView.
VLVirtualEffectsPage::VLVirtualEffectsPage() : collectionView_(std::make_shared<VLContentCollectionView>(kPageFrame)) {
  // Made before the view loads: the sections are made with it.
  auto layout = std::make_shared<NSCollectionViewFlowLayout>();
  layout->setSectionInset({0, 0, 0, kListRightInset});
  layout->setItemSize(kItemSize);
  layout->setMinimumLineSpacing(0);
  layout->setMinimumInteritemSpacing(0);
  collectionView_->setCollectionViewLayout(layout);
  collectionView_->setSelectable(true);
  collectionView_->setVlBackgroundColor(StarlingColor::vlBackground());
  collectionView_->setBackgroundColors({NSColor::clearColor()});
  collectionView_->setAccessibilityLabel(kListAccessibilityLabel);
  collectionView_->setAccessibilityRoleDescription(kListRoleDescription);
  // Read once, when the page is made.
  collectionView_->setFocusRingType(NSApplication::shared().isFullKeyboardAccessEnabled() ? NSFocusRingTypeExterior
                                                                                          : NSFocusRingTypeDefault);
}

// The bounds observer was added under this pointer, so the same pointer removes it. A member
// reached from here must not need a strong or weak reference to the page, since its last owner is
// already gone.
VLVirtualEffectsPage::~VLVirtualEffectsPage() {
  closeAlertForUnsupportSmartVB();
  NSNotificationCenter::defaultCenter().removeObserver(this);
  VLRouterCenter::shared().unregisterTartget<VLLoginProtocol>(this);
}

// Finds the function name by the selector's address, not its text, and keeps that pointer, so
// callers must pass a string literal or something else that outlives the page. The class name is
// built in at the first use of a selector, so logClassName has to give the same answer throughout.
// The default line argument is evaluated at the call, which makes the logged line the caller's.
void VLVirtualEffectsPage::log(const char* selector, const std::string& message, int line) const {
  auto known = std::find_if(logFunctions_.begin(), logFunctions_.end(),
                            [selector](const auto& entry) { return entry.first == selector; });
  // Insertion can move the vector's storage, so the iterator it returns replaces the old one.
  if (known == logFunctions_.end())
    known = logFunctions_.insert(logFunctions_.end(),
                                 {selector, std::string("-[") + logClassName() + " " + selector + "]"});
  VLLogger::getLogger()->infoLog(message, "VeltSetting", known->second, line);
}

std::shared_ptr<VLVirtualEffectsView> VLVirtualEffectsPage::makeRootView() const {
  return std::make_shared<VLVirtualEffectsView>();
}
std::shared_ptr<VLVECreateBackgroundContainerVC> VLVirtualEffectsPage::makeCreateContainer() const {
  return std::make_shared<VLVECreateBackgroundContainerVC>();
}
std::shared_ptr<NSView> VLVirtualEffectsPage::makeHighlightView() const {
  return std::make_shared<VLVEHighlightView>();
}
std::string VLVirtualEffectsPage::filterLearnMoreURL() const {
  return VLVirtualEffectsHelpLinks::backgroundEffectsURL();
}

void VLVirtualEffectsPage::loadView() {
  auto root = makeRootView();
  // Weak, because the page owns this view through setView and a strong link back would keep both
  // alive.
  root->setController(weakSelf(this));
  root->setVlBackgroundColor(StarlingColor::vlBackground());
  setView(root);
  root->setFrame(kPageFrame);
}

void VLVirtualEffectsPage::viewDidLoad() {
  VL_CHECK_MAIN_THREAD();
  log("viewDidLoad", "");
  VLBaseViewController::viewDidLoad();
  // The subviews come first: building them creates the scroll view, whose clip view is observed
  // below.
  initSubviews();
  attachCollectionView();
  VLRouterCenter::shared().registerTartget<VLLoginProtocol>(
      std::dynamic_pointer_cast<VLLoginProtocol>(strongSelf(this)));
  auto weak = weakSelf(this);
  // Limiting the observer to this clip view keeps scrolling elsewhere in the app out. The block
  // captures the page weakly, so the registration does not prolong its life.
  NSNotificationCenter::defaultCenter().addObserver(this, NSViewBoundsDidChangeNotification,
                                                    imageScrollView()->contentView().get(),
                                                    [weak](const NSNotification& note) {
                                                      if (auto self = weak.lock())
                                                        self->boundsDidChangeNotification(note);
                                                    });
}

void VLVirtualEffectsPage::initSubviews() {
  auto root = view();
  auto preview = videoPreviewController()->view();
  const auto& strip = tabView();
  const auto& list = imageScrollView();
  // The views must share an ancestor before constraints between them can be activated, so all
  // three are added first.
  root->addSubview(preview);
  root->addSubview(strip);
  root->addSubview(list);
  using A = NSLayoutConstraint::Attribute;
  vl_makeConstraints(preview, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.left().equalTo(root);
    make.right().equalTo(root);
    // The height follows the width: a page 480 wide gets a preview 270 high, and the strip starts
    // at 286.
    make.height().equalTo(root, A::Width).multipliedBy(kPreviewAspect);
  });
  // No height is set here, so the strip's own size decides it. The list below is pinned to both
  // the strip and the page's bottom and takes what is left: at 480 by 628 that is 326 points less
  // the strip's height.
  vl_makeConstraints(strip, [&](VLConstraintMaker& make) {
    make.left().equalTo(root);
    make.right().equalTo(root);
    make.top().equalTo(preview, A::Bottom).offset(kStripGap);
  });
  vl_makeConstraints(list, [&](VLConstraintMaker& make) {
    make.left().equalTo(root);
    make.right().equalTo(root);
    make.top().equalTo(strip, A::Bottom).offset(kStripGap);
    make.bottom().equalTo(root);
  });
}

// Made on first request, when makePreviewController reaches the subclass's override. Every caller
// shares the one controller, so the appearance calls go to the same object whose view was placed.
const std::shared_ptr<VLBaseViewController>& VLVirtualEffectsPage::videoPreviewController() {
  if (!preview_) preview_ = makePreviewController();
  return preview_;
}

// Needs the page to be owned by a shared pointer, as the strip is handed the page as its data
// source. It starts with an empty item list, and the delegate is set only after creation.
const std::shared_ptr<PVLTabView>& VLVirtualEffectsPage::tabView() {
  if (!tabView_) {
    tabView_ =
        PVLTabView::make({}, kStripItemMargin, "LN_ACC_Scroll_Left_351270", "LN_ACC_Scroll_Right_351270", std::nullopt,
                         0, VLTheme::classic(), std::dynamic_pointer_cast<PVLTabViewDataSource>(strongSelf(this)));
    tabView_->setDelegate(std::dynamic_pointer_cast<PVLTabViewDelegate>(strongSelf(this)));
  }
  return tabView_;
}

// Builds the scroll view round the collection view made in the constructor, and stores it only
// once it is fully set up. Later calls return the stored one, so the size hooks and class
// registration happen once.
const std::shared_ptr<NSScrollView>& VLVirtualEffectsPage::imageScrollView() {
  if (!scrollView_) {
    auto scroll = std::make_shared<NSScrollView>();
    scroll->setDocumentView(collectionView_);
    // The collection view follows the scroll view's width only; its height is left to the layout.
    collectionView_->setAutoresizingMask(NSViewWidthSizable);
    scroll->setHasVerticalScroller(true);
    scroll->setAutohidesScrollers(true);
    scroll->setVerticalScrollerControlSize(NSControlSizeMini);
    scroll->setDrawsBackground(false);
    scroll->contentView()->setDrawsBackground(false);
    scroll->setVerticalScrollElasticity(NSScrollElasticityAutomatic);
    scroll->setFocusRingType(NSFocusRingTypeExterior);
    // A low priority both ways lets the list stretch or shrink vertically before views with higher
    // priorities do.
    scroll->setContentCompressionResistancePriority(kListPriority, NSLayoutConstraintOrientationVertical);
    scroll->setContentHuggingPriority(kListPriority, NSLayoutConstraintOrientationVertical);
    auto weak = weakSelf(this);
    // Any change of the visible area invalidates the layout, height included, unlike the
    // collection view's own hook below, which reacts to width alone.
    vl_setViewFrameSizeDidChanged(scroll, [weak] {
      auto self = weak.lock();
      if (auto layout = self ? self->collectionView_->collectionViewLayout() : nullptr) layout->invalidateLayout();
    });
    vl_setViewFrameSizeDidChanged(collectionView_, [weak] {
      if (auto self = weak.lock()) self->collectionViewFrameSizeDidChange();
    });
    registerCollectionClasses(*collectionView_);
    scrollView_ = std::move(scroll);
  }
  return scrollView_;
}

// The collection view's height changes as a result of its layout, so invalidating on height could
// set off another round. From the initial 0, a first width of 480 invalidates; growing from 900 to
// 1200 high at that width does nothing. The width is stored before invalidating, so a nested call
// with the same width returns at once.
void VLVirtualEffectsPage::collectionViewFrameSizeDidChange() {
  double width = collectionView_->frame().size.width;
  if (width == lastWidth_) return;
  lastWidth_ = width;
  if (auto layout = collectionView_->collectionViewLayout()) layout->invalidateLayout();
}

// The proxy is given only a weak reference, so keeping it in the page creates no ownership cycle.
const std::shared_ptr<VLWeakProxy>& VLVirtualEffectsPage::selfProxy() {
  if (!selfProxy_) selfProxy_ = std::make_shared<VLWeakProxy>(weakSelf(this));
  return selfProxy_;
}

// Both links are weak because the page owns the collection view. Repeating the call on each reload
// sets the same two values again.
void VLVirtualEffectsPage::attachCollectionView() {
  auto self = weakSelf(this);
  collectionView_->setDataSource(self);
  collectionView_->setVlDelegate(self);
}

bool VLVirtualEffectsPage::isOnScreen() {
  // Checked before view() is touched, as asking a view controller for its view normally loads it.
  if (!isViewLoaded()) return false;
  auto window = view()->window();
  return window && window->isVisible();
}

// Together with viewDidAppear, one appearance runs reloadData twice, so the reload count of this
// class rises by two.
void VLVirtualEffectsPage::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  log("viewWillAppear", "");
  VLBaseViewController::viewWillAppear();
  // Headless, a controller hears its appearance from whoever places its
  // view: the page places the preview's.
  videoPreviewController()->viewWillAppear();
  NSNotificationCenter::defaultCenter().postNotificationName(kPreviewWillShowNotification);
  reloadData();
}

void VLVirtualEffectsPage::viewDidAppear() {
  VL_CHECK_MAIN_THREAD();
  log("viewDidAppear", "");
  VLBaseViewController::viewDidAppear();
  videoPreviewController()->viewDidAppear();
  reloadData();
  // Both prompts follow the reload, when the tabs and sections have been rebuilt.
  showAlertForUnsupportSmartVBIfNeed();
  showDownloadPinholeIfNeed();
}

void VLVirtualEffectsPage::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  log("viewWillDisappear", "");
  // Tests the member and not the accessor, which would create a highlight just to remove it.
  if (searchHighlightView_) searchHighlightView_->removeFromSuperview();
  VLBaseViewController::viewWillDisappear();
  videoPreviewController()->viewWillDisappear();
  vl_studio_color_panel::close();
  if (postsPreviewClosed()) NSNotificationCenter::defaultCenter().postNotificationName(kPreviewClosedNotification);
  forwardViewWillDisappear();
  closeHoverTipIfNeeded();
  closeAlertForUnsupportSmartVB();
  closeHumanAvatarWindowOfExistingSection();
  closeDownloadPinholeIfNeed();
}

void VLVirtualEffectsPage::viewDidDisappear() {
  VLBaseViewController::viewDidDisappear();
  videoPreviewController()->viewDidDisappear();
}

void VLVirtualEffectsPage::closeHoverTipIfNeeded() {
  auto& popover = VLPopoverManager::sharedManager();
  auto at = popover->currentPositioningView();
  // The popover manager is shared, so its popover may belong to another view. The loaded check
  // stands before view() for the same reason as in isOnScreen.
  if (at && isViewLoaded() && at->isDescendantOf(view().get())) popover->close();
}

void VLVirtualEffectsPage::didLogin() {
  log("didLogin", "");
  selectTabItemWithType(kVLVirtualEffectsTabVideo);
}

void VLVirtualEffectsPage::willLogout() {
  log("willLogout", "");
  selectTabItemWithType(kVLVirtualEffectsTabVideo);
}

// Order matters: the strip is refreshed first, while sections_ still holds the old list, and the
// collection view is reloaded only when the new list and its index agree.
void VLVirtualEffectsPage::reloadData() {
  VL_CHECK_MAIN_THREAD();
  ++reloads_;
  reloadTabs();
  // This drops the page's hold on the previous sections, so a raw pointer got from sectionAt must
  // not be kept across a reload.
  sections_ = assembleSections();
  // The index stores positions in sections_, so it has to be redone right after the list is
  // replaced, or a tab would lead to the wrong section.
  indexSectionsByTabType();
  attachCollectionView();
  log("reloadData", "CollectionView reloadData");
  collectionView_->reloadData();
  previewUpdateView();
}

void VLVirtualEffectsPage::updatePreview() {
  ++previewUpdates_;
  previewUpdateView();
}

void VLVirtualEffectsPage::greenScreenStateChanged() {
  ++greenScreenChanges_;
  previewUpdateView();
  log("greenScreenStateChanged", "CollectionView reloadData");
  collectionView_->reloadData();
}

void VLVirtualEffectsPage::stopPreview() {
  // Counts requests, whether or not a preview was running.
  ++previewStops_;
  log("stopPreview", "");
  previewSetPreviewing(false);
}

// After the caller's work (opening the window), and not on a page gone by then.
void VLVirtualEffectsPage::selectTabLater(std::int32_t tab) {
  auto weak = weakSelf(this);
  dispatch_async(dispatch_get_main_queue(), [weak, tab] {
    // Tab types run from 1 to 6, so the widening to unsigned keeps their value.
    if (auto self = weak.lock()) self->selectTabItemWithType(static_cast<std::uint64_t>(tab));
  });
}

// With 5 sections, 0 to 4 give a section, while -1 and 5 give null. The pointer is borrowed from
// sections_, and every caller here tests it before use.
VLVirtualEffectsSection* VLVirtualEffectsPage::sectionAt(std::int64_t section) {
  if (section < 0 || section >= numberOfSections()) return nullptr;
  return sections_[static_cast<std::size_t>(section)].get();
}

std::int64_t VLVirtualEffectsPage::numberOfItemsInSection(std::int64_t section) {
  log("collectionView:numberOfItemsInSection:", dataSourceMessage(sections_.size(), section));
  auto* s = sectionAt(section);
  return s ? s->numberOfItems() : 0;
}
std::shared_ptr<NSCollectionViewItem> VLVirtualEffectsPage::itemForRepresentedObjectAtIndexPath(
    const NSIndexPath& indexPath) {
  log("collectionView:itemForRepresentedObjectAtIndexPath:", dataSourceMessage(sections_.size(), indexPath));
  auto* s = sectionAt(indexPath.section);
  // An index outside the list still gets an empty item, because a collection view's data source
  // may not return null.
  return s ? s->itemForRepresentedObjectAtIndexPath(indexPath) : std::make_shared<NSCollectionViewItem>();
}
std::shared_ptr<NSView> VLVirtualEffectsPage::viewForSupplementaryElementOfKind(const std::string& kind,
                                                                                const NSIndexPath& indexPath) {
  log("collectionView:viewForSupplementaryElementOfKind:atIndexPath:", dataSourceMessage(sections_.size(), indexPath));
  // The accessibility machinery gets an empty view, whatever the section.
  if (NSAccessibilityRequestInProgress()) return std::make_shared<NSView>();
  auto* s = sectionAt(indexPath.section);
  return s ? s->viewForSupplementaryElementOfKind(kind, indexPath) : std::make_shared<NSView>();
}
// The size is zero when the section is not listed, so such an item takes no room.
NSSize VLVirtualEffectsPage::sizeForItemAtIndexPath(const NSIndexPath& indexPath) {
  log("collectionView:layout:sizeForItemAtIndexPath:", dataSourceMessage(sections_.size(), indexPath));
  auto* s = sectionAt(indexPath.section);
  return s ? s->sizeForItemAtIndexPath(indexPath) : NSSize{};
}
NSSize VLVirtualEffectsPage::referenceSizeForHeaderInSection(std::int64_t section) {
  log("collectionView:layout:referenceSizeForHeaderInSection:", dataSourceMessage(sections_.size(), section));
  auto* s = sectionAt(section);
  return s ? s->referenceSizeForHeaderInSection(section) : NSSize{};
}
NSSize VLVirtualEffectsPage::referenceSizeForFooterInSection(std::int64_t section) {
  log("collectionView:layout:referenceSizeForFooterInSection:", dataSourceMessage(sections_.size(), section));
  auto* s = sectionAt(section);
  return s ? s->referenceSizeForFooterInSection(section) : NSSize{};
}
// Refuses both selecting and deselecting when the section is not listed.
bool VLVirtualEffectsPage::shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) {
  auto* s = sectionAt(indexPath.section);
  return s && s->shouldChangeVLSelect(select, indexPath);
}
// The page stores nothing about the selection itself; the section is told, and a change for an
// unlisted section is dropped.
void VLVirtualEffectsPage::changeVLSelected(bool selected, const NSIndexPath& indexPath) {
  if (auto* s = sectionAt(indexPath.section)) s->changeVLSelected(selected, indexPath);
}

// From here on the collection view's callbacks drop the view argument and forward to the methods
// above, which can also be called without a collection view.
std::int64_t VLVirtualEffectsPage::numberOfSectionsInCollectionView(NSCollectionView&) { return numberOfSections(); }
std::int64_t VLVirtualEffectsPage::collectionViewNumberOfItemsInSection(NSCollectionView&, std::int64_t section) {
  return numberOfItemsInSection(section);
}
std::shared_ptr<NSCollectionViewItem> VLVirtualEffectsPage::collectionViewItemForRepresentedObjectAtIndexPath(
    NSCollectionView&, const NSIndexPath& indexPath) {
  return itemForRepresentedObjectAtIndexPath(indexPath);
}
std::shared_ptr<NSView> VLVirtualEffectsPage::collectionViewViewForSupplementaryElementOfKind(
    NSCollectionView&, const std::string& kind, const NSIndexPath& indexPath) {
  return viewForSupplementaryElementOfKind(kind, indexPath);
}
// The result is never nullopt, so the layout gets an explicit size for each item it asks about,
// even a zero one. The same holds for the header and footer sizes below.
std::optional<NSSize> VLVirtualEffectsPage::collectionViewLayoutSizeForItemAtIndexPath(NSCollectionView&,
                                                                                       NSCollectionViewFlowLayout&,
                                                                                       const NSIndexPath& indexPath) {
  return sizeForItemAtIndexPath(indexPath);
}
std::optional<NSSize> VLVirtualEffectsPage::collectionViewLayoutReferenceSizeForHeaderInSection(
    NSCollectionView&, NSCollectionViewFlowLayout&, std::int64_t section) {
  return referenceSizeForHeaderInSection(section);
}
std::optional<NSSize> VLVirtualEffectsPage::collectionViewLayoutReferenceSizeForFooterInSection(
    NSCollectionView&, NSCollectionViewFlowLayout&, std::int64_t section) {
  return referenceSizeForFooterInSection(section);
}
bool VLVirtualEffectsPage::collectionViewShouldChangeVLSelect(VLContentCollectionView&, bool select,
                                                              const NSIndexPath& indexPath) {
  return shouldChangeVLSelect(select, indexPath);
}
void VLVirtualEffectsPage::collectionViewChangeVLSelected(VLContentCollectionView&, bool selected,
                                                          const NSIndexPath& indexPath) {
  changeVLSelected(selected, indexPath);
}
