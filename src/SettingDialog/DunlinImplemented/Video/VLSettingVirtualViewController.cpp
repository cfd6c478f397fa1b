/*
 * Hosts a virtual effects page inside a Settings tab. The page is obtained once, in the
 * constructor, and may be null, so each use checks content_ first. Its view is embedded in
 * viewDidLoad(), appearance callbacks are relayed to it, and show, search-selection and preview
 * requests are noted in requests_ before being passed on. Its searchable entries are collected and
 * then published to the Settings search. Apart from construction and destruction, the page's
 * methods expect the main thread.
 */
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualViewController.h"

#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Curlew/CSettingSearchDataInterface.h"
#include "Foundation/VLThreadCheck.h"
#include "Plover/IVeltSDKMemoryHelper.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {
constexpr double kContentTop = 24;
constexpr double kContentWidth = 480;

// The conference process and other processes register different managers, so the lookup depends on
// where this runs. Returns null when the manager is not available.
std::shared_ptr<VLVirtualEffectsPage> newSettingTabPage() {
  auto& router = VLRouterCenter::shared();
  std::shared_ptr<IVLVirtualEffectsMgrBase> mgr;
  if (VLSettingHelper::isConfProcess())
    mgr = router.singletonForProtocol<IVLVirtualEffectsMgr>();
  else
    mgr = router.singletonForProtocol<IVLSTVirtualEffectsMgr>();
  return mgr ? mgr->newViewControllerWithScene(VLSettingVirtualViewController::kSettingTabScene) : nullptr;
}
}  // namespace

VLSettingVirtualViewController::VLSettingVirtualViewController() : content_(newSettingTabPage()) {}

VLSettingVirtualViewController::~VLSettingVirtualViewController() {
  // Covers a page destroyed without cleanUp(). The raw pointer is needed because
  // shared_from_this() cannot be used once destruction has begun.
  VLRouterCenter::shared().unregisterTartget<VLVideoEventProtocol>(this);
}

bool VLSettingVirtualViewController::isVisible() {
  VL_CHECK_MAIN_THREAD();
  auto store = VLRouterCenter::shared().singletonForProtocol<IVeltSDKMemoryHelper>();
  // The stored value hides the tab: true under the key gives false here, false gives true, and a
  // missing store or key leaves the tab visible.
  if (!store || !store->isExistKey(21)) return true;
  return !store->getBoolValueForKey(21);
}

void VLSettingVirtualViewController::startObservingVideoEvents() {
  VL_CHECK_MAIN_THREAD();
  // Repeated calls register the page once, until cleanUp() clears the flag.
  if (observing_) return;
  observing_ = true;
  // shared_from_this() needs a shared_ptr that already owns the page, so this cannot be called
  // from the constructor.
  VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(
      std::dynamic_pointer_cast<VLVideoEventProtocol>(shared_from_this()));
}

void VLSettingVirtualViewController::viewDidLoad() {
  VL_CHECK_MAIN_THREAD();
  if (auto page = std::dynamic_pointer_cast<VLBaseView>(view()))
    page->setVlBackgroundColor(StarlingColor::fillDefault());
  VLSettingLog("viewDidLoad");
  VLSettingItemViewController::viewDidLoad();
  if (!content_) return;
  auto contentView = content_->view();
  auto page = view();
  page->addSubview(contentView);
  // The content keeps a fixed width and is centred: in a page 600 wide, the 480-wide content
  // leaves 60 on each side. It starts 24 below the top and reaches the bottom edge.
  vl_makeConstraints(contentView, [&](VLConstraintMaker& make) {
    make.top().equalTo(page).offset(kContentTop);
    make.centerX().equalTo(page);
    make.width().equalTo(kContentWidth);
    make.bottom().equalTo(page);
  });
}

// The window tells this page as it places it; the embedded effects page,
// placed with it, hears the same from here.

void VLSettingVirtualViewController::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("viewWillAppear");
  VLSettingItemViewController::viewWillAppear();
  // Appearance calls are relayed only once the embedded view has been loaded, and after the base
  // class has handled its own.
  if (content_ && content_->isViewLoaded()) content_->viewWillAppear();
}

void VLSettingVirtualViewController::viewDidAppear() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("viewDidAppear");
  VLSettingItemViewController::viewDidAppear();
  if (content_ && content_->isViewLoaded()) content_->viewDidAppear();
}

void VLSettingVirtualViewController::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("viewWillDisappear");
  VLSettingItemViewController::viewWillDisappear();
  if (content_ && content_->isViewLoaded()) content_->viewWillDisappear();
}

void VLSettingVirtualViewController::viewDidDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLSettingItemViewController::viewDidDisappear();
  if (content_ && content_->isViewLoaded()) content_->viewDidDisappear();
}

void VLSettingVirtualViewController::cleanUp() {
  VL_CHECK_MAIN_THREAD();
  VLSettingItemViewController::cleanUp();
  VLRouterCenter::shared().unregisterTartget<VLVideoEventProtocol>(this);
  // Cleared together with the registration, so a later startObservingVideoEvents() registers again
  // instead of returning early.
  observing_ = false;
}

void VLSettingVirtualViewController::showVB() {
  VL_CHECK_MAIN_THREAD();
  // The request is recorded even when there is no content page to carry it out.
  requests_.push_back("showVB");
  if (content_) content_->showVB();
}
void VLSettingVirtualViewController::showFilters() {
  VL_CHECK_MAIN_THREAD();
  requests_.push_back("showFilters");
  if (content_) content_->showFilters();
}
void VLSettingVirtualViewController::showAvatar() {
  VL_CHECK_MAIN_THREAD();
  requests_.push_back("showAvatar");
  if (content_) content_->showAvatar();
}
void VLSettingVirtualViewController::showVirtualEffects() {
  VL_CHECK_MAIN_THREAD();
  requests_.push_back("showVirtualEffects");
  if (content_) content_->showVirtualEffects();
}
void VLSettingVirtualViewController::onSearchSelect(const std::string& itemID) {
  VL_CHECK_MAIN_THREAD();
  // The item ID is kept in the record, so selecting "blur" adds "onSearchSelect:blur".
  requests_.push_back("onSearchSelect:" + itemID);
  if (content_) content_->onSearchSelect(itemID);
}
void VLSettingVirtualViewController::stopPreview() {
  VL_CHECK_MAIN_THREAD();
  requests_.push_back("stopPreview");
  if (content_) content_->stopPreview();
}

void VLSettingVirtualViewController::userWillSearch() {
  VL_CHECK_MAIN_THREAD();
  VLSettingItemViewController::userWillSearch();
  // Collecting comes first because addSearchablesToVUI() only reads the entries the content page
  // already holds.
  if (content_) content_->collectSearchables();
  addSearchablesToVUI();
}

void VLSettingVirtualViewController::onVirtualBackgroundSettingStatusChanged() {
  VL_CHECK_MAIN_THREAD();
  if (content_) content_->collectSearchables();
  addSearchablesToVUI();
}

void VLSettingVirtualViewController::addSearchablesToVUI() {
  VL_CHECK_MAIN_THREAD();
  auto* search = VLSettingHelper::searchInterface();
  if (!search) return;
  // The root has no text of its own and only groups the entries. An entry matching "Blur" under
  // key "a1" becomes the child {"Blur", "", "a1", true, {}}; null entries are skipped.
  SettingSearchData root{"", "", "", true, {}};
  if (content_)
    for (const auto& [key, entry] : content_->searchables())  // an ordered map: ascending keys
      if (entry) root.children.push_back({entry->stringToMatch, "", key, true, {}});
  // Without a content page, or without entries, a root with no children is still sent.
  search->AddNativeSearchData(root);
}
