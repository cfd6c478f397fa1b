/*
 * Checks whole meeting themes: which theme a name builds, how the shared display theme is made
 * from the stored selection, and how it changes afterwards. A change copies the values of a named
 * theme into the parts the display theme already has, so code holding a part or pigment sees the
 * new look without fetching again. Locking pins the display theme against the selection until it
 * is unlocked. As the display theme is shared, a test stores its policy before asking for it.
 */
#include <gtest/gtest.h>

#include "Starling/StarlingColor.h"
#include "Starling/VLGradient.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLPigment.h"
#include "Theme/VLMTButtonIcons.h"
#include "Theme/VLMTButtonPigment.h"
#include "Theme/VLMTFloatPanelTheme.h"
#include "Theme/VLMTMiniWindowTheme.h"
#include "Theme/VLMTNavigationTheme.h"
#include "Theme/VLMTPopoutTheme.h"
#include "Theme/VLMTPresenterToolbarTheme.h"
#include "Theme/VLMTSidePanelTheme.h"
#include "Theme/VLMTTitlebarTheme.h"
#include "Theme/VLMTToolbarButtonIds.h"
#include "Theme/VLMTToolbarTheme.h"
#include "Theme/VLMTVideoTheme.h"
#include "ThemeTestSupport.h"

namespace {

// What a named theme shows in its theme-coloured places.
TEST_F(ThemeTest, EachNameBuildsItsTheme) {
  const NSColor classic = VLMTTheme::classicColor();
  struct Case {
    VLThemeName asked;
    VLThemeName name;
    NSColor colour;  // video frame, title bar, navigation selection, pop-out title
    NSColor banner;
  };
  // Names 3, 4 and 5 have their own colour and share one dark banner. 7 keeps its name but looks
  // classic, and the remaining values, from 0 up to 0xFFFFFFFF, become 2. Name 8 is absent because
  // it builds a gradient frame and reports another name.
  const Case cases[] = {
      {0, 2, classic, StarlingColor::fillDefault()},
      {1, 2, classic, StarlingColor::fillDefault()},
      {2, 2, classic, StarlingColor::fillDefault()},
      {3, 3, NSColorFromHex(0x143584), NSColorFromHex(0x222325)},
      {4, 4, NSColorFromHex(0x11565A), NSColorFromHex(0x222325)},
      {5, 5, NSColorFromHex(0x84192F), NSColorFromHex(0x222325)},
      {6, 2, classic, StarlingColor::fillDefault()},
      {7, 7, classic, StarlingColor::fillDefault()},
      {9, 2, classic, StarlingColor::fillDefault()},
      {0xFFFFFFFF, 2, classic, StarlingColor::fillDefault()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    auto theme = VLMTTheme::themeForName(c.asked);
    EXPECT_EQ(theme->name(), c.name);
    EXPECT_EQ(theme->videoFrame()->color(), c.colour);
    EXPECT_EQ(theme->titlebarTheme()->titlebar()->color(), c.colour);
    EXPECT_EQ(theme->navigation()->selectedItem()->color(), c.colour);
    EXPECT_EQ(theme->popout()->title()->color(), c.colour);
    EXPECT_EQ(theme->popout()->banner()->color(), c.banner);
    EXPECT_TRUE(theme->windowFrame()->drawsNothing());
    EXPECT_TRUE(theme->bottomFrame()->drawsNothing());
    EXPECT_EQ(theme->videoFramePadding(), NSEdgeInsets{});
    EXPECT_FALSE(theme->lockTheme());
  }
}

TEST_F(ThemeTest, MarqueeIsTheCustomThemeWithAGradientFrame) {
  auto theme = VLMTTheme::themeForName(VLThemeNameMarquee);
  EXPECT_EQ(theme->name(), VLThemeNameCustom);
  auto frame = theme->videoFrame();
  // Colour and gradient are alternatives here: the frame has no plain colour, so code that reads
  // it must handle the empty optional.
  EXPECT_FALSE(frame->color());
  ASSERT_TRUE(frame->gradient());
  EXPECT_EQ(frame->gradient()->colors(),
            (std::vector<NSColor>{VLHexColor(0xF1F4F6, 0x4E1818), VLHexColor(0xF1F4F6, 0x102E53)}));
  EXPECT_EQ(frame->gradient()->locations(), (std::vector<double>{0, 1}));
  // Points are in unit coordinates, so a start at x 0 and an end at x 1 with y fixed at 0.5 run
  // the gradient horizontally.
  EXPECT_EQ(frame->gradient()->startPoint(), (NSPoint{0, 0.5}));
  EXPECT_EQ(frame->gradient()->endPoint(), (NSPoint{1, 0.5}));
  EXPECT_TRUE(theme->bottomFrame()->drawsNothing());
  // The custom toolbar, not the toolbar of an unnamed theme.
  EXPECT_EQ(theme->toolbarTheme()->background()->color(), VLMTTheme::classicColor());
  EXPECT_EQ(theme->titlebarTheme()->titlebar()->color(), VLMTTheme::classicColor());
}

TEST_F(ThemeTest, DisplayThemeIsBuiltFromTheSelectionAndRegistered) {
  // Agave is stored first because the first request builds the display theme from the selection;
  // later requests return the same object.
  setPolicy(3);
  auto display = VLMTTheme::display();
  EXPECT_EQ(display->name(), VLThemeNameAgave);
  EXPECT_EQ(display->videoFrame()->color(), VLMTTheme::agaveColor());
  EXPECT_EQ(VLMTTheme::display(), display);
  EXPECT_EQ(std::dynamic_pointer_cast<VLMTTheme>(VLRouterCenter::shared().singletonForProtocol<IVLMTTheme>()), display);
  // Radii 18 and 11 are those of the large and the small tile, which tells that the two video
  // themes were not swapped.
  EXPECT_EQ(display->videoTheme()->cornerRadius(), 18);
  EXPECT_EQ(display->smallVideoTheme()->cornerRadius(), 11);
}

// Holders of the display theme's parts and pigments see a theme change
// without fetching again: same objects, new values.
TEST_F(ThemeTest, ThemeChangeKeepsPartsAndPigments) {
  auto display = VLMTTheme::display();
  // Starting from classic is a condition for the rest: if the display theme were rose already, the
  // switch would change nothing and the colour checks would prove little.
  ASSERT_EQ(display->name(), VLThemeNameClassic);
  auto videoFrame = display->videoFrame();
  auto titlebar = display->titlebarTheme();
  auto titlebarPigment = titlebar->titlebar();
  auto selected = display->navigation()->selectedItem();
  auto popoutBanner = display->popout()->banner();
  auto toolbar = display->toolbarTheme();
  auto fader = toolbar->fader();
  auto audio = toolbar->itemPigments().at(VLMTToolbarButtonPigmentIdAudio);
  auto audioBg = audio->bgPigment();
  auto level3 = audio->buttonIcons()->at("toolbar_mic_active_3");
  auto presenter = display->presenterToolbarTheme();
  auto presenterBackground = presenter->background();
  auto video = display->videoTheme();
  auto floatFrame = display->floatPanelTheme()->frame();
  auto side = std::dynamic_pointer_cast<VLMTSidePanelTheme>(display->sidePanelTheme());
  auto sideContent = side->content();
  auto sideFrame = side->sideFrame();
  auto mini = display->miniWindowTheme();
  auto miniFrame = mini->frame();
  // Copies the colour value out of the pigment. Since pigments are updated in place, holding just
  // the pointer would later compare the object with itself.
  const NSColor miniColour = *miniFrame->color();

  VLMTTheme::setThemeWithName(VLThemeNameRose);

  EXPECT_EQ(display->name(), VLThemeNameRose);
  // Comparisons between two getters' results here are by pointer and show that the object was
  // kept; those on color() show that its contents moved on to rose.
  EXPECT_EQ(display->videoFrame(), videoFrame);
  EXPECT_EQ(videoFrame->color(), VLMTTheme::roseColor());
  EXPECT_EQ(display->titlebarTheme(), titlebar);
  EXPECT_EQ(titlebar->titlebar(), titlebarPigment);
  EXPECT_EQ(titlebarPigment->color(), VLMTTheme::roseColor());
  EXPECT_EQ(selected->color(), VLMTTheme::roseColor());
  EXPECT_EQ(popoutBanner->color(), NSColorFromHex(0x222325));
  EXPECT_EQ(display->toolbarTheme(), toolbar);
  EXPECT_EQ(toolbar->fader(), fader);
  EXPECT_EQ(fader->color(), NSColorFromHex(0x84192F));
  EXPECT_EQ(toolbar->itemPigments().at(VLMTToolbarButtonPigmentIdAudio), audio);
  EXPECT_EQ(audio->bgPigment(), audioBg);
  // The button background takes the dark rendition of its colour, since the rose toolbar is dark
  // whatever the system mode.
  EXPECT_EQ(audioBg->color(), StarlingColor::darkColor(StarlingColor::subtleNeutralPressed()));
  EXPECT_EQ(audio->buttonIcons()->at("toolbar_mic_active_3"), level3);
  EXPECT_NE(level3->icon(), level3->morePanelIcon()) << "the rose toolbar shows dark renditions";
  EXPECT_EQ(display->presenterToolbarTheme(), presenter);
  EXPECT_EQ(presenter->background(), presenterBackground);
  EXPECT_EQ(display->videoTheme(), video);
  EXPECT_EQ(display->floatPanelTheme()->frame(), floatFrame);
  EXPECT_EQ(side->content(), sideContent);
  // The side frame is replaced by the named theme's own object, with the same values.
  EXPECT_NE(side->sideFrame(), sideFrame);
  EXPECT_EQ(side->sideFrame()->description(), sideFrame->description());
  EXPECT_EQ(display->miniWindowTheme(), mini);
  EXPECT_EQ(mini->frame(), miniFrame);
  EXPECT_EQ(miniFrame->color(), miniColour);
}

TEST_F(ThemeTest, LockingAndUnlocking) {
  struct Case {
    const char* what;
    std::int32_t policy;
    std::vector<std::function<void()>> steps;
    VLThemeName name;
    bool locked;
    int redraws;
  };
  // Returns a step to run later, so the name is captured by copy; a reference would dangle once
  // this lambda has returned.
  auto lock = [](VLThemeName n) { return [n] { VLMTTheme::lockThemeWithName(n); }; };
  auto follow = [](VLThemeName n) { return [n] { VLMTTheme::setThemeWithName(n); }; };
  auto unlock = [] { VLMTTheme::unlockTheme(); };
  auto update = [] { VLMTTheme::updateThemeIfNeeded(); };
  // A lock redraws when the name asked for differs from the one shown: lock(7) then lock(3) makes
  // two, lock(2) on classic none. Following a name sends no redraw, and a locked theme ignores it.
  // Unlocking applies the stored selection: with policy 1, lock(7) and unlock go from bloom to 7
  // and back, two redraws. updateThemeIfNeeded redraws if the selection differs, as when the theme
  // follows 5 while the policy says classic.
  const Case cases[] = {
      {"lock to the name shown", 0, {lock(2)}, 2, true, 0},
      {"lock to custom", 0, {lock(7)}, 7, true, 1},
      {"lock again to another name", 0, {lock(7), lock(3)}, 3, true, 2},
      {"Marquee reads 7, so each lock copies and redraws", 0, {lock(8), lock(8)}, 7, true, 2},
      {"the selection does not reach a locked theme", 0, {lock(7), follow(3), update}, 7, true, 1},
      {"following the selection redraws nothing itself", 0, {follow(3)}, 3, false, 0},
      {"following the name shown", 0, {follow(2)}, 2, false, 0},
      {"unlock returns to the selection at once", 1, {lock(7), unlock}, 3, false, 2},
      {"unlock from the selected theme redraws nothing", 1, {lock(3), unlock}, 3, false, 0},
      {"catching up with a changed selection", 0, {follow(5), update}, 2, false, 1},
      {"catching up when nothing changed", 0, {update}, 2, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the display theme of the previous row with its lock. The policy has to be stored
    // before the next display() call, which builds the new one from it.
    VLMTTheme::resetDisplayForTesting();
    setPolicy(c.policy);
    auto display = VLMTTheme::display();
    // Set to zero after the display theme exists, so the count covers the steps alone.
    listener->heard = 0;
    for (const auto& step : c.steps) step();
    EXPECT_EQ(display->name(), c.name);
    EXPECT_EQ(display->lockTheme(), c.locked);
    EXPECT_EQ(listener->heard, c.redraws);
  }
}

TEST_F(ThemeTest, PopoutWithoutPigmentsIgnoresACopy) {
  // A default-made pop-out theme has no pigments. Copying writes into existing pigments and
  // creates none, so both stay null although the bloom source has them, and the copy has to skip
  // them instead of reading through null.
  auto empty = std::make_shared<VLMTPopoutTheme>();
  empty->setTheme(VLMTTheme::bloomTheme()->popout());
  EXPECT_FALSE(empty->title());
  EXPECT_FALSE(empty->banner());
}

}  // namespace
