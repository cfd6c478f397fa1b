// The colour theme's hooks: the theme holders drive no views, so they are
// read directly.

#include <memory>
#include <string>

#include "App/VQApplication.h"
#include "AppKit/NSAppearance.h"
#include "AppKit/NSApplication.h"
#include "IVeltHostThemeHooks.h"
#include "Osprey/VLPTTheme.h"
#include "Starling/NSImage+VLDarkImage.h"
#include "Starling/VLPigment.h"
#include "Starling/VLTheme.h"
#include "Theme/VLMTButtonIcons.h"
#include "Theme/VLMTButtonPigment.h"
#include "Theme/VLMTNavigationTheme.h"
#include "Theme/VLMTPopoutTheme.h"
#include "Theme/VLMTTheme.h"
#include "Theme/VLMTTitlebarTheme.h"
#include "Theme/VLMTToolbarButtonIds.h"
#include "Theme/VLMTToolbarTheme.h"
#include "Theme/VLSTThemeHelper.h"
#include "Theme/VLThemeMgr.h"
#include "VeltHostHooksRegistry.h"

namespace {

// Null becomes the word "none", so callers can pass optional parts of a theme without testing them
// first.
std::string describePigment(const std::shared_ptr<VLPigment>& pigment) {
  return pigment ? pigment->description() : "none";
}

std::string describeImage(const std::shared_ptr<NSImage>& image) {
  if (!image) return "none";
  // The rendition is itself an NSImage, so this cast has to come before the plain name below. A
  // dark rendition of an image named "mic" reads "dark mic".
  if (auto dark = std::dynamic_pointer_cast<VLDarkImageRendition>(image)) return "dark " + dark->source()->name();
  return image->name();
}

// Copies the theme into one flat struct of numbers and text. The selected theme comes from the
// theme manager and the displayed one from VLMTTheme, so the two can be compared.
class ThemeHooks final : public IVeltHostThemeHooks {
 public:
  VeltHostTheme theme() override {
    auto mgr = VLThemeMgr::shared();
    auto display = VLMTTheme::display();
    // The toolbar and popout themes may be null and are tested below. The display theme itself,
    // its titlebar and its navigation are used directly, so they must exist.
    auto toolbar = display->toolbarTheme();
    VeltHostTheme t;
    t.selectedName = static_cast<long>(mgr->selectedThemeName());
    t.selectedStringName = mgr->selectedThemeStringName();
    t.switchDisabled = VLSTThemeHelper::disableSwitchColorTheme();
    t.name = static_cast<long>(display->name());
    t.locked = display->lockTheme();
    t.videoFrame = describePigment(display->videoFrame());
    t.titlebar = describePigment(display->titlebarTheme()->titlebar());
    t.navigationSelected = describePigment(display->navigation()->selectedItem());
    t.popoutBanner = describePigment(display->popout() ? display->popout()->banner() : nullptr);
    t.toolbarFader = describePigment(toolbar ? toolbar->fader() : nullptr);
    t.toolbarBackground = describePigment(toolbar ? toolbar->background() : nullptr);
    t.toolbarIconColor = toolbar && toolbar->iconColor() ? toolbar->iconColor()->description() : "none";
    // A missing link anywhere in this chain leaves audioFace at its default. A face that exists
    // but has no icon gives "none" instead.
    if (toolbar)
      if (auto it = toolbar->itemPigments().find(VLMTToolbarButtonPigmentIdAudio); it != toolbar->itemPigments().end())
        if (const auto& icons = it->second->buttonIcons())
          if (auto face = icons->find(VLMTToolbarButtonIconIdAudioUnmuteVoip); face != icons->end() && face->second)
            t.audioFace = describeImage(face->second->icon());
    t.mainAppHeader = describePigment(VLPTTheme::display()->headerPigment());
    // Without a kit theme, kitTheme keeps its default value.
    if (auto kit = VQApplication::vlTheme()) t.kitTheme = static_cast<long>(kit->name());
    t.userAppearance = VQApplication::userAppearance();
    // An application without an appearance of its own follows the system's, hence "system" for
    // null.
    auto appearance = NSApplication::shared().appearance();
    t.appearance = appearance ? appearance->name() : "system";
    return t;
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostThemeHooks>(std::make_unique<ThemeHooks>());

}  // namespace
