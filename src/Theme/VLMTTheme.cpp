/*
 * Builds the named meeting themes and keeps the single display theme in step with the selected
 * name. A request runs from a static method through display() to the name and lock checks, then
 * themeForName builds a throwaway theme whose values setTheme writes into the display theme. Parts
 * that basicThemeWithName does not fill are made from name_ when first read, so name_ must be
 * right before those getters run. The mutex guards the slot that holds the display theme, not the
 * changes made to the theme.
 */
#include "Theme/VLMTTheme.h"

#include <mutex>

#include "Starling/StarlingColor.h"
#include "Starling/VLGradient.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLPigment.h"
#include "Starling/VLRouterCenter.h"
#include "Theme/IVLThemeMgr.h"
#include "Theme/VLMTFloatPanelTheme.h"
#include "Theme/VLMTMiniWindowTheme.h"
#include "Theme/VLMTNavigationTheme.h"
#include "Theme/VLMTPopoutTheme.h"
#include "Theme/VLMTPresenterToolbarTheme.h"
#include "Theme/VLMTSidePanelTheme.h"
#include "Theme/VLMTTitlebarTheme.h"
#include "Theme/VLMTToolbarTheme.h"
#include "Theme/VLMTVideoTheme.h"

namespace {
// The mutex and the pointer it guards, kept together; display() and resetDisplayForTesting() both
// take the lock before touching theme.
struct DisplaySlot {
  std::mutex mutex;
  std::shared_ptr<VLMTTheme> theme;
};
DisplaySlot& displaySlot() {
  // Allocated once and not deleted, so the slot stays usable while other static objects are
  // destroyed at exit.
  static auto* slot = new DisplaySlot();
  return *slot;
}

// Bloom, Agave and Rose have a fixed colour of their own; other names fall back to the classic
// colour in themeColorForName.
bool isColourTheme(VLThemeName name) {
  return name == VLThemeNameBloom || name == VLThemeNameAgave || name == VLThemeNameRose;
}

void redisplayAllWindows() {
  // Without a registered theme manager this does nothing.
  if (auto mgr = VLRouterCenter::shared().singletonForProtocol<IVLThemeMgr>()) mgr->setNeedsDisplay(true);
}
}  // namespace

std::shared_ptr<VLMTTheme> VLMTTheme::display() {
  auto& slot = displaySlot();
  std::shared_ptr<VLMTTheme> created;
  {
    // Held while the theme is built, so two first callers cannot make two themes. std::mutex is
    // not recursive: nothing that runs under themeForName may call display(), or it would
    // deadlock.
    std::lock_guard lock(slot.mutex);
    if (slot.theme) return slot.theme;
    VLThemeName selected = p_selectedThemeName();
    created = themeForName(selected);
    // The built theme may carry another name than the selected one: Marquee is built on Custom.
    // Storing the selected name lets updateThemeIfNeeded find them equal right after creation.
    created->name_ = selected;
    slot.theme = created;
  }
  // Runs after the lock is released and the slot is filled, so a display() call made during
  // registration returns this same theme instead of blocking.
  VLRouterCenter::shared().registerSingletonForProtocol<IVLMTTheme>(created);
  return created;
}

void VLMTTheme::resetDisplayForTesting() {
  auto& slot = displaySlot();
  std::lock_guard lock(slot.mutex);
  slot.theme.reset();
}

VLThemeName VLMTTheme::p_selectedThemeName() {
  auto mgr = VLRouterCenter::shared().singletonForProtocol<IVLThemeMgr>();
  // With no theme manager registered the selection counts as Classic.
  return mgr ? mgr->selectedThemeName() : VLThemeNameClassic;
}

std::shared_ptr<VLMTTheme> VLMTTheme::themeForName(VLThemeName name) {
  switch (name) {
    case VLThemeNameBloom:
      return bloomTheme();
    case VLThemeNameAgave:
      return agaveTheme();
    case VLThemeNameRose:
      return roseTheme();
    case VLThemeNameCustom:
      return customTheme();
    case VLThemeNameMarquee:
      return marqueeTheme();
    // Classic itself and any name not listed above end up here.
    default:
      return classicTheme();
  }
}

// Fills the parts that have no lazy getter: video and bottom frames, both toolbars, both video
// themes and the popout. A theme made with plain make_shared lacks them.
std::shared_ptr<VLMTTheme> VLMTTheme::basicThemeWithName(VLThemeName name) {
  auto theme = std::make_shared<VLMTTheme>();
  theme->name_ = name;
  theme->videoFrame_ = VLPigment::pigmentWithColor(themeColorForName(name));
  theme->bottomFrame_ = VLPigment::pigment();
  theme->toolbarTheme_ = VLMTToolbarTheme::themeForName(name);
  theme->presenterToolbarTheme_ = VLMTPresenterToolbarTheme::theme();
  theme->videoTheme_ = VLMTVideoTheme::themeForName(name, VLMTVideoTheme::kLargeTiles);
  // Same name as the main video theme; only the tile size differs.
  theme->smallVideoTheme_ = VLMTVideoTheme::themeForName(name, VLMTVideoTheme::kSmallTiles);
  auto popout = std::make_shared<VLMTPopoutTheme>();
  popout->setTitle(VLPigment::pigmentWithColor(themeColorForName(name)));
  // The three coloured themes use the fixed 0x222325 here, the others the kit's default fill.
  popout->setBanner(
      VLPigment::pigmentWithColor(isColourTheme(name) ? NSColorFromHex(0x222325) : StarlingColor::fillDefault()));
  theme->popout_ = popout;
  return theme;
}

std::shared_ptr<VLMTTheme> VLMTTheme::marqueeTheme() {
  // Custom supplies the remaining parts, and themeColorForName maps Custom to the classic colour,
  // so only the video frame gets its own look.
  auto theme = basicThemeWithName(VLThemeNameCustom);
  auto gradient = std::make_shared<VLGradient>();
  // The two stops share the first value, F1F4F6, and differ only in the second: 4E1818 at location
  // 0 and 102E53 at location 1.
  gradient->setColors({VLHexColor(0xF1F4F6, 0x4E1818), VLHexColor(0xF1F4F6, 0x102E53)});
  gradient->setLocations({0, 1});
  // Start and end share y 0.5 while x runs from 0 to 1, so the gradient's axis is horizontal.
  gradient->setStartPoint({0, 0.5});
  gradient->setEndPoint({1, 0.5});
  auto videoFrame = VLPigment::pigment();
  videoFrame->setGradient(gradient);
  theme->videoFrame_ = videoFrame;
  theme->bottomFrame_ = VLPigment::pigment();
  return theme;
}

NSColor VLMTTheme::classicColor() { return StarlingColor::colorWithLightHex(0xF1F4F6, 0x050505); }
NSColor VLMTTheme::bloomColor() { return NSColorFromHex(0x143584); }
NSColor VLMTTheme::agaveColor() { return NSColorFromHex(0x11565A); }
NSColor VLMTTheme::roseColor() { return NSColorFromHex(0x84192F); }

NSColor VLMTTheme::themeColorForName(VLThemeName name) {
  switch (name) {
    case VLThemeNameRose:
      return roseColor();
    case VLThemeNameAgave:
      return agaveColor();
    case VLThemeNameBloom:
      return bloomColor();
    default:
      return classicColor();
  }
}

std::shared_ptr<VLPigment> VLMTTheme::windowFrame() {
  if (!windowFrame_) windowFrame_ = VLPigment::pigment();
  return windowFrame_;
}

std::shared_ptr<VLMTTitlebarTheme> VLMTTheme::titlebarTheme() {
  // Uses name_ as it is at the first read; a later setName does not rebuild the part, only
  // setTheme changes its values.
  if (!titlebarTheme_) titlebarTheme_ = VLMTTitlebarTheme::themeForName(name_);
  return titlebarTheme_;
}

std::shared_ptr<VLMTNavigationTheme> VLMTTheme::navigation() {
  if (!navigation_) navigation_ = VLMTNavigationTheme::themeForName(name_);
  return navigation_;
}

std::shared_ptr<VLMTSidePanelThemeProtocol> VLMTTheme::sidePanelTheme() {
  if (!sidePanelTheme_) sidePanelTheme_ = std::make_shared<VLMTSidePanelTheme>();
  return sidePanelTheme_;
}

std::shared_ptr<VLMTFloatPanelTheme> VLMTTheme::floatPanelTheme() {
  if (!floatPanelTheme_) floatPanelTheme_ = VLMTFloatPanelTheme::themeForName(name_);
  return floatPanelTheme_;
}

std::shared_ptr<VLMTMiniWindowTheme> VLMTTheme::miniWindowTheme() {
  if (!miniWindowTheme_) miniWindowTheme_ = VLMTMiniWindowTheme::themeForName(name_);
  return miniWindowTheme_;
}

void VLMTTheme::setTheme(const std::shared_ptr<VLMTTheme>& other) {
  if (!other) return;
  // Copied first because the lazy getters below build missing parts from name_, as will
  // miniWindowTheme() if it is first read later.
  name_ = other->name_;
  windowFrame()->setPigment(other->windowFrame());
  // Writes into the existing pigment rather than replacing the pointer; that is what lets views
  // holding it follow the change.
  if (videoFrame_) videoFrame_->setPigment(other->videoFrame_);
  if (bottomFrame_) bottomFrame_->setPigment(other->bottomFrame_);
  // A plain value, not a shared object: code that read the padding earlier must read it again.
  videoFramePadding_ = other->videoFramePadding_;
  titlebarTheme()->setTheme(other->titlebarTheme());
  navigation()->setTheme(other->navigation());
  if (popout_) popout_->setTheme(other->popout_);
  if (toolbarTheme_) toolbarTheme_->setTheme(other->toolbarTheme_);
  if (presenterToolbarTheme_) presenterToolbarTheme_->setTheme(other->presenterToolbarTheme_);
  // A part the host set through the protocol is copied only when it is one of ours.
  if (auto mine = std::dynamic_pointer_cast<VLMTVideoTheme>(videoTheme_))
    mine->setTheme(std::dynamic_pointer_cast<VLMTVideoTheme>(other->videoTheme_));
  if (smallVideoTheme_) smallVideoTheme_->setTheme(other->smallVideoTheme_);
  // The getter makes a VLMTSidePanelTheme when none is set, so this cast fails only for a part of
  // another class given to setSidePanelTheme. If the other theme's cast gives null, the part's
  // setTheme returns without a change.
  if (auto mine = std::dynamic_pointer_cast<VLMTSidePanelTheme>(sidePanelTheme()))
    mine->setTheme(std::dynamic_pointer_cast<VLMTSidePanelTheme>(other->sidePanelTheme()));
  floatPanelTheme()->setTheme(other->floatPanelTheme());
  // The mini window looks the same under every name and is left alone.
}

void VLMTTheme::setThemeWithName(VLThemeName name) {
  auto theme = display();
  // The lock wins over the name: after lockThemeWithName(Rose), a call with Agave leaves Rose
  // showing.
  if (theme->lockTheme_ || theme->name_ == name) return;
  theme->setTheme(themeForName(name));
}

void VLMTTheme::lockThemeWithName(VLThemeName name) {
  auto theme = display();
  // Set before the name check, so locking to the name already shown still blocks later changes.
  theme->lockTheme_ = true;
  if (theme->name_ == name) return;
  // Calls setTheme directly because setThemeWithName would return at once now that the lock is
  // set.
  theme->setTheme(themeForName(name));
  redisplayAllWindows();
}

void VLMTTheme::unlockTheme() {
  // Must come before the update, which returns early while the lock is on. With Bloom selected and
  // Rose locked, this call brings Bloom back.
  display()->lockTheme_ = false;
  updateThemeIfNeeded();
}

void VLMTTheme::updateThemeIfNeeded() {
  auto theme = display();
  if (theme->lockTheme_) return;
  VLThemeName selected = p_selectedThemeName();
  // Saves rebuilding the theme and redrawing the windows when the selection is already shown.
  if (theme->name_ == selected) return;
  theme->setTheme(themeForName(selected));
  redisplayAllWindows();
}
