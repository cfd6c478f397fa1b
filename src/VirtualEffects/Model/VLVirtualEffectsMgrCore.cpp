/*
 * Records the effects pages by scene in a map of weak pointers and owns the one stand-alone
 * window, whose page is created together with it. Calls meant for the interface go through
 * forEachVisiblePage, which walks a snapshot of the live pages and skips those off screen. A
 * shared_ptr must own the manager before start() or the first showing of the window, since both
 * use shared_from_this. The layout sizes are worked out afresh on each call and change no member.
 */
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

#include <cmath>
#include <memory>

#include "App/VLCEventTrackerProtocol.h"
#include "Starling/VLDelayCall.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorPanel.h"

// The manager's registrations, its pages by scene and the stand-alone window,
// what every visible page is told, the page's telemetry and layout sizes.
// Host events, switches and capabilities, backgrounds, and imports with the
// apps platform's requests have files of their own
// (VLVirtualEffectsMgrCore+<Concern>.cpp); the alerts and filters are in
// VLVirtualEffectsMgrAlerts.cpp and VLVirtualEffectsMgrFilters.cpp.

namespace {
constexpr std::int32_t kTrackSource = 0;
constexpr std::int32_t kTrackFeature = 6;
constexpr std::int32_t kTrackLocation = 46;

const char* const kFaceMakeupThumbDownloaded = "kVLFaceMakeupThumbDownloaded";
const char* const kVBVideoNote = "kVLVBVideoNote";
}  // namespace

// Only a reference is kept, so the backend must outlive the manager.
VLVirtualEffectsMgrCore::VLVirtualEffectsMgrCore(VLVirtualEffectsBackend& backend) : backend_(backend) {}

// The router keeps its targets weakly; only the observers go.
VLVirtualEffectsMgrCore::~VLVirtualEffectsMgrCore() { NSNotificationCenter::defaultCenter().removeObserver(this); }

// Can't be part of the constructor: shared_from_this works only once a shared_ptr owns the object.
void VLVirtualEffectsMgrCore::start() {
  auto self = std::static_pointer_cast<VLVirtualEffectsMgrCore>(shared_from_this());
  auto& router = VLRouterCenter::shared();
  router.registerTartget<VLLoginProtocol>(self);
  router.registerTartget<VLMeetingProtocol>(self);
  // The observers capture a weak pointer. A shared one would keep the manager alive through its
  // own registrations, and the destructor that removes them would not run. A note that arrives
  // once the manager is gone fails the lock and is dropped.
  std::weak_ptr<VLVirtualEffectsMgrCore> weak = self;
  auto& center = NSNotificationCenter::defaultCenter();
  center.addObserver(this, kFaceMakeupThumbDownloaded, nullptr, [weak](const NSNotification& note) {
    if (auto manager = weak.lock()) manager->onFaceMakeupThumbDownloaded(note);
  });
  center.addObserver(this, kVBVideoNote, nullptr, [weak](const NSNotification& note) {
    if (auto manager = weak.lock()) manager->noteVBVideoNote(note);
  });
}

// The caller must hold the returned page, because the map doesn't keep it alive. A second page for
// the same scene replaces the first in the map, and pageForScene then finds only the newer one.
std::shared_ptr<VLVirtualEffectsPage> VLVirtualEffectsMgrCore::newViewControllerWithScene(std::int64_t scene) {
  auto page = makePage();
  page->setScene(scene);
  viewControllersMap_[scene] = page;
  return page;
}

std::shared_ptr<VLVirtualEffectsPage> VLVirtualEffectsMgrCore::pageForScene(std::int64_t scene) const {
  auto it = viewControllersMap_.find(scene);
  return it == viewControllersMap_.end() ? nullptr : it->second.lock();
}

// The strong pointers in the copy keep each page alive while a caller iterates, and a page
// recorded meanwhile changes the member map, not this one.
std::map<std::int64_t, std::shared_ptr<VLVirtualEffectsPage>> VLVirtualEffectsMgrCore::pages() const {
  std::map<std::int64_t, std::shared_ptr<VLVirtualEffectsPage>> live;
  for (const auto& [scene, page] : viewControllersMap_)
    if (auto strong = page.lock()) live[scene] = strong;
  return live;
}

// A visible window is only brought forward and keeps its place. A hidden one is laid out and
// centred again, and a missing one is built first.
void VLVirtualEffectsMgrCore::showVirtualEffectsWindow() {
  if (!window_ || !window_->isVisible()) {
    if (!window_) {
      window_ = makeWindow();
      window_->setEffectsWindowDelegate(std::static_pointer_cast<VLVirtualEffectsMgrCore>(shared_from_this()));
      // Creating the page through this method also records it under kSceneWindow, where showVB and
      // its siblings look it up.
      window_->setVirtualEffectsViewController(newViewControllerWithScene(kSceneWindow));
    }
    window_->layoutIfNeeded();
    window_->center();
  }
  window_->makeKeyAndOrderFront();
}

// window_ isn't touched after close(), because virtualEffectsWindowDidClose may reset it during
// that call.
void VLVirtualEffectsMgrCore::closeVirtualEffectsWindow() {
  if (window_ && window_->isVisible()) window_->close();
  if (auto hostPage = pageForScene(kSceneHostPage)) hostPage->closeHumanAvatarWindowIfNeed();
}

// The address check keeps the close of some other window from dropping the current one. After the
// reset, the next showing builds a new window and page.
void VLVirtualEffectsMgrCore::virtualEffectsWindowDidClose(VLVirtualEffectsWindowBase& window) {
  if (window_.get() == &window) window_.reset();
}

// The window comes first, since showing it creates the page that the lookup then finds. The three
// methods below rely on the same order.
void VLVirtualEffectsMgrCore::showVB() {
  showVirtualEffectsWindow();
  if (auto page = pageForScene(kSceneWindow)) page->showVB();
}
void VLVirtualEffectsMgrCore::showFilters() {
  showVirtualEffectsWindow();
  if (auto page = pageForScene(kSceneWindow)) page->showFilters();
}
void VLVirtualEffectsMgrCore::showAvatar() {
  showVirtualEffectsWindow();
  if (auto page = pageForScene(kSceneWindow)) page->showAvatar();
}
void VLVirtualEffectsMgrCore::showVirtualEffects() {
  showVirtualEffectsWindow();
  if (auto page = pageForScene(kSceneWindow)) page->showVirtualEffects();
}

template <class F>
void VLVirtualEffectsMgrCore::forEachVisiblePage(F&& call) {
  // Pages are visited in ascending scene order. A callback that returns false ends the walk; an
  // off-screen page is passed over without ending it.
  for (const auto& [scene, page] : pages())
    if (page->isOnScreen() && !call(*page)) return;
}

void VLVirtualEffectsMgrCore::reloadDataIfNeed() {
  forEachVisiblePage([](VLVirtualEffectsPage& page) {
    page.reloadData();
    return true;
  });
}
void VLVirtualEffectsMgrCore::updatePreview() {
  forEachVisiblePage([](VLVirtualEffectsPage& page) {
    page.updatePreview();
    return true;
  });
}
void VLVirtualEffectsMgrCore::greenScreenStateChanged() {
  forEachVisiblePage([](VLVirtualEffectsPage& page) {
    page.greenScreenStateChanged();
    return true;
  });
}
// The walk stops at the first page that says yes, so a later page can't overwrite the result. With
// no visible page the answer is false.
bool VLVirtualEffectsMgrCore::isHumanAvatarWindowShowing() {
  bool showing = false;
  forEachVisiblePage([&showing](VLVirtualEffectsPage& page) {
    showing = page.isHumanAvatarWindowShowing();
    return !showing;
  });
  return showing;
}

void VLVirtualEffectsMgrCore::closeColorPanelIfNeed() { vl_studio_color_panel::close(); }

void VLVirtualEffectsMgrCore::trackVESettingInteractionWithNameChecked(std::int32_t name, bool checked) {
  trackVESettingInteractionWithName(name, checked ? "check" : "uncheck");
}
// Only the name and the context vary between events. Without a registered tracker the event is
// dropped.
void VLVirtualEffectsMgrCore::trackVESettingInteractionWithName(std::int32_t name, const std::string& context) {
  if (auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>())
    tracker->trackSettingInteractionWithSource(kTrackSource, kTrackFeature, kTrackLocation, name, context);
}

// Fits equal columns into contentWidth. With a minimum of 100, a maximum of 160 and a content
// width of 500, three columns would be 166.7 wide, so four of 125 are used. maxWidth and
// aspectRatio must not be zero, as both are divisors.
NSSize VLVirtualEffectsMgrCore::dynamicItemSizeWithMinItemWidth(double minWidth, double maxWidth, double aspectRatio,
                                                                double contentWidth) {
  double q = contentWidth / maxWidth;
  double f = std::floor(q);
  // Content narrower than one maximum item gives a floor of 0; raising it to 1 avoids a division
  // by zero.
  auto n = static_cast<std::int64_t>(f > 1.0 ? f : 1);
  double w = contentWidth / static_cast<double>(n);
  if (w > maxWidth) {
    n = static_cast<std::int64_t>(std::ceil(q));
    w = contentWidth / static_cast<double>(n);
  }
  // The minimum wins over the maximum. With limits of 150 and 160 and a content width of 500, four
  // columns of 125 are too narrow, so three of 166.7 are returned. A single column stays as it is,
  // even below the minimum.
  if (w < minWidth && n >= 2) {
    double m = std::floor(contentWidth / minWidth);
    w = contentWidth / static_cast<double>(static_cast<std::int64_t>(m >= 1.0 ? m : 1));
  }
  return {w, w / aspectRatio};
}

// Adds up the rows the settings show. Automatic low light with every optional row gives 178 + 4 ×
// 40 = 338; low light off with none gives 136. Without an appearance state the height is 0.
double VLVirtualEffectsMgrCore::calculateVideoSettingHeight() {
  constexpr double kLowLightOff = 136;
  constexpr double kLowLightOn[] = {178, 218};  // automatic, manual
  constexpr double kRow = 40;
  auto state = backend_.appearanceState();
  if (!state) return 0;
  // Any answer but 0 is on, as the tile shows it.
  double height = state->lowLight != 0 ? kLowLightOn[state->autoLowLight != 0 ? 0 : 1] : kLowLightOff;
  if (isDeviceSupportAttentionLight()) height += kRow;
  if (shouldShowPoseCorrectionSetting()) {
    height += kRow;
    // This extra row exists only beneath the pose correction row. It needs both the status and the
    // option to be exactly 1 and is left out while an avatar is open.
    if (state->poseCorrectionStatus == 1 && !is3DAvatarOpened() && state->poseCorrection == 1) height += kRow;
  }
  if (state->touchUp != 0) height += kRow;
  return height;
}
