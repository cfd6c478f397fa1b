/*
 * Declares the model that gathers the meeting window's pigments, toolbar, video, panel and title
 * bar parts under one theme name. Static methods build themes by name or steer the display theme;
 * the instance getters hand out its parts. Some getters create their part on first read, others
 * return what basicThemeWithName or a setter stored. To change the look of a theme in use, go
 * through setTheme, which writes into the existing parts; the part setters swap the pointer, and
 * holders of the old object are left behind.
 */
#pragma once

#include <memory>

#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"
#include "Starling/VLThemeName.h"
#include "Theme/IVLMTTheme.h"

// Forward declarations are enough because this header only stores and moves shared_ptrs to these
// types; VLMTTheme.cpp includes the full headers for the calls and casts.
class VLPigment;
class VLMTFloatPanelTheme;
class VLMTMiniWindowTheme;
class VLMTNavigationTheme;
class VLMTPopoutTheme;
class VLMTPresenterToolbarTheme;
class VLMTSidePanelTheme;
class VLMTTitlebarTheme;
class VLMTToolbarTheme;
class VLMTVideoTheme;

// The meeting window's theme model. Named themes are built on demand; the one
// display theme is made once, registered for IVLMTTheme and from then on
// changed in place, so holders of it or of its parts and pigments see a
// theme change without fetching again.
class VLMTTheme : public NSObject, public IVLMTTheme {
 public:
  // Returns the same object on later calls until resetDisplayForTesting(); the first call reads
  // the selected name and builds from it.
  static std::shared_ptr<VLMTTheme> display();
  // Makes a new theme on each call and leaves the display theme alone.
  static std::shared_ptr<VLMTTheme> themeForName(VLThemeName name);
  static std::shared_ptr<VLMTTheme> basicThemeWithName(VLThemeName name);
  static std::shared_ptr<VLMTTheme> classicTheme() { return basicThemeWithName(VLThemeNameClassic); }
  static std::shared_ptr<VLMTTheme> bloomTheme() { return basicThemeWithName(VLThemeNameBloom); }
  static std::shared_ptr<VLMTTheme> agaveTheme() { return basicThemeWithName(VLThemeNameAgave); }
  static std::shared_ptr<VLMTTheme> roseTheme() { return basicThemeWithName(VLThemeNameRose); }
  static std::shared_ptr<VLMTTheme> customTheme() { return basicThemeWithName(VLThemeNameCustom); }
  // Built on the custom theme, so its name reads 7.
  static std::shared_ptr<VLMTTheme> marqueeTheme();

  // Follows the selection: nothing while locked or already shown; the caller
  // redisplays.
  static void setThemeWithName(VLThemeName name);
  // Shows this name and holds it against setThemeWithName and updateThemeIfNeeded until
  // unlockTheme(). Locking again with another name replaces the one shown. Redisplays the windows
  // only if the name changed.
  static void lockThemeWithName(VLThemeName name);
  // Drops the lock and goes back to the selected name, not to the name shown before the lock.
  static void unlockTheme();
  // Compares the theme manager's selected name with the display theme's and, unless locked,
  // applies a difference and redisplays the windows.
  static void updateThemeIfNeeded();
  static VLThemeName p_selectedThemeName();

  static NSColor classicColor();
  // The same classic colour under every theme name.
  static NSColor videoContainerColor() { return classicColor(); }
  static NSColor bloomColor();
  static NSColor agaveColor();
  static NSColor roseColor();
  // Rose, agave or bloom for their names, classic for every other.
  static NSColor themeColorForName(VLThemeName name);

  // Copies the other theme into this one, part by part, in place.
  void setTheme(const std::shared_ptr<VLMTTheme>& other);

  bool lockTheme() const { return lockTheme_; }
  // Sets the flag only: unlike unlockTheme(), clearing it here does not bring the selected theme
  // back.
  void setLockTheme(bool locked) { lockTheme_ = locked; }
  // Made on first read, so it does not return null; after setWindowFrame(nullptr) the next read
  // makes a fresh pigment.
  std::shared_ptr<VLPigment> windowFrame();
  void setWindowFrame(std::shared_ptr<VLPigment> pigment) { windowFrame_ = std::move(pigment); }
  // Not made on demand: null unless basicThemeWithName or the setter filled it, and setTheme then
  // skips it. The same goes for the bottom frame, popout, small video theme and both toolbar
  // themes.
  const std::shared_ptr<VLPigment>& videoFrame() const { return videoFrame_; }
  void setVideoFrame(std::shared_ptr<VLPigment> pigment) { videoFrame_ = std::move(pigment); }
  const std::shared_ptr<VLPigment>& bottomFrame() const { return bottomFrame_; }
  void setBottomFrame(std::shared_ptr<VLPigment> pigment) { bottomFrame_ = std::move(pigment); }
  std::shared_ptr<VLMTTitlebarTheme> titlebarTheme();
  void setTitlebarTheme(std::shared_ptr<VLMTTitlebarTheme> theme) { titlebarTheme_ = std::move(theme); }
  std::shared_ptr<VLMTNavigationTheme> navigation();
  void setNavigation(std::shared_ptr<VLMTNavigationTheme> theme) { navigation_ = std::move(theme); }
  const std::shared_ptr<VLMTPopoutTheme>& popout() const { return popout_; }
  void setPopout(std::shared_ptr<VLMTPopoutTheme> theme) { popout_ = std::move(theme); }
  // Typed as the protocol so that a host can supply its own class; setTheme copies only between
  // VLMTVideoTheme objects and leaves another class unchanged.
  std::shared_ptr<VLMTVideoThemeProtocol> videoTheme() const override { return videoTheme_; }
  void setVideoTheme(std::shared_ptr<VLMTVideoThemeProtocol> theme) override { videoTheme_ = std::move(theme); }
  const std::shared_ptr<VLMTVideoTheme>& smallVideoTheme() const { return smallVideoTheme_; }
  void setSmallVideoTheme(std::shared_ptr<VLMTVideoTheme> theme) { smallVideoTheme_ = std::move(theme); }
  std::shared_ptr<VLMTSidePanelThemeProtocol> sidePanelTheme() override;
  void setSidePanelTheme(std::shared_ptr<VLMTSidePanelThemeProtocol> theme) override {
    sidePanelTheme_ = std::move(theme);
  }
  const std::shared_ptr<VLMTToolbarTheme>& toolbarTheme() const { return toolbarTheme_; }
  void setToolbarTheme(std::shared_ptr<VLMTToolbarTheme> theme) { toolbarTheme_ = std::move(theme); }
  const std::shared_ptr<VLMTPresenterToolbarTheme>& presenterToolbarTheme() const { return presenterToolbarTheme_; }
  void setPresenterToolbarTheme(std::shared_ptr<VLMTPresenterToolbarTheme> theme) {
    presenterToolbarTheme_ = std::move(theme);
  }
  std::shared_ptr<VLMTFloatPanelTheme> floatPanelTheme();
  void setFloatPanelTheme(std::shared_ptr<VLMTFloatPanelTheme> theme) { floatPanelTheme_ = std::move(theme); }
  std::shared_ptr<VLMTMiniWindowTheme> miniWindowTheme();
  void setMiniWindowTheme(std::shared_ptr<VLMTMiniWindowTheme> theme) { miniWindowTheme_ = std::move(theme); }
  VLThemeName name() const { return name_; }
  // Changes the name alone. Parts already made keep their look, while parts not yet read will be
  // built for the new name, and the name checks in setThemeWithName and updateThemeIfNeeded will
  // treat it as shown.
  void setName(VLThemeName name) { name_ = name; }
  NSEdgeInsets videoFramePadding() const { return videoFramePadding_; }
  void setVideoFramePadding(NSEdgeInsets insets) { videoFramePadding_ = insets; }

  // Test control: the next display() makes and registers a new display theme.
  static void resetDisplayForTesting();

 private:
  // Not copied by setTheme, so the display theme stays locked while a newly built theme is poured
  // into it.
  bool lockTheme_ = false;
  std::shared_ptr<VLPigment> windowFrame_;
  std::shared_ptr<VLPigment> videoFrame_;
  std::shared_ptr<VLPigment> bottomFrame_;
  // Empty until the first titlebarTheme() call, which builds it from name_; navigation_,
  // floatPanelTheme_ and miniWindowTheme_ work the same way.
  std::shared_ptr<VLMTTitlebarTheme> titlebarTheme_;
  std::shared_ptr<VLMTNavigationTheme> navigation_;
  std::shared_ptr<VLMTPopoutTheme> popout_;
  std::shared_ptr<VLMTVideoThemeProtocol> videoTheme_;
  std::shared_ptr<VLMTVideoTheme> smallVideoTheme_;
  std::shared_ptr<VLMTSidePanelThemeProtocol> sidePanelTheme_;
  std::shared_ptr<VLMTToolbarTheme> toolbarTheme_;
  std::shared_ptr<VLMTPresenterToolbarTheme> presenterToolbarTheme_;
  std::shared_ptr<VLMTFloatPanelTheme> floatPanelTheme_;
  std::shared_ptr<VLMTMiniWindowTheme> miniWindowTheme_;
  // Tells which theme is shown and also seeds the parts built on demand.
  VLThemeName name_ = 0;
  NSEdgeInsets videoFramePadding_;
};
