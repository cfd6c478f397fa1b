/*
 * Checks the themes of single window parts: video tiles, title bar, navigation, floating panel,
 * mini window and side panel. A part is built for a theme name, and for tiles also a size, and its
 * pigments and measures are compared with fixed values. Some colours are dynamic and get their
 * final value when resolved with forTheme for a kit theme, so those tests build a part once and
 * resolve it repeatedly. Where the identity of a pigment matters, pointers are compared instead of
 * colours.
 */
#include <gtest/gtest.h>

#include "AppKit/CALayer.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLPigment.h"
#include "Theme/VLMTFloatPanelTheme.h"
#include "Theme/VLMTMiniWindowTheme.h"
#include "Theme/VLMTNavigationTheme.h"
#include "Theme/VLMTSidePanelTheme.h"
#include "Theme/VLMTTitlebarTheme.h"
#include "Theme/VLMTVideoTheme.h"
#include "ThemeTestSupport.h"

namespace {

// Flattens a tile theme into one string, so two themes can be compared by value although they hold
// different backsplash objects. An absent colour prints as "none", which keeps it distinct from a
// present one. A property missing from this string would go unnoticed in the comparisons below, so
// new ones need adding here.
std::string describe(const VLMTVideoTheme& t) {
  auto insets = [](NSEdgeInsets i) {
    return std::to_string(i.top) + "," + std::to_string(i.left) + "," + std::to_string(i.bottom) + "," +
           std::to_string(i.right);
  };
  // Tests the optional before reading it, since sizes other than 0 and 1 are also valid input to
  // the theme builder.
  auto colour = [](const std::optional<NSColor>& c) { return c ? c->description() : std::string("none"); };
  return t.backsplash()->description() + "|" + std::to_string(t.videoTileGap()) + "|" +
         std::to_string(t.cornerRadius()) + "|" + colour(t.videoBackground()) + "|" + std::to_string(t.cornerType()) +
         "|" + std::to_string(t.themeBorderWidth()) + "|" + colour(t.themeBorder()) + "|" +
         std::to_string(t.activeBorderWidth()) + "|" + colour(t.activeBorder()) + "|" + colour(t.infoBackground()) +
         "|" + colour(t.infoHoverBackground()) + "|" + std::to_string(t.infoHeight()) + "|" +
         std::to_string(t.controlHeight()) + "|" + std::to_string(t.infoCornerRadius()) + "|" +
         std::to_string(t.infoSpacing()) + "|" + insets(t.infoEdgeMargin()) + "|" + insets(t.infoEdgePadding());
}

TEST_F(ThemeTest, VideoTilesBySize) {
  struct Case {
    long size;
    double cornerRadius, themeBorderWidth, infoHeight, infoCornerRadius, infoSpacing;
    NSEdgeInsets margin, padding;
  };
  // Size 1 is the large tile and 0 the small one. Other sizes, here 2 and -1, still give a theme,
  // with a corner radius of 10 and no theme border, info height, spacing or insets.
  const Case cases[] = {
      {1, 18, 6, 24, 12, 4, {0, 8, 0, 8}, {6, 6, 6, 6}},
      {0, 11, 3, 16, 8, 2, {0, 4, 0, 4}, {3, 3, 3, 3}},
      {2, 10, 0, 0, 0, 0, {}, {}},
      {-1, 10, 0, 0, 0, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    auto t = VLMTVideoTheme::themeForName(VLThemeNameClassic, c.size);
    EXPECT_EQ(t->cornerRadius(), c.cornerRadius);
    EXPECT_EQ(t->themeBorderWidth(), c.themeBorderWidth);
    EXPECT_EQ(t->infoHeight(), c.infoHeight);
    EXPECT_EQ(t->infoCornerRadius(), c.infoCornerRadius);
    EXPECT_EQ(t->infoSpacing(), c.infoSpacing);
    EXPECT_EQ(t->infoEdgeMargin(), c.margin);
    EXPECT_EQ(t->infoEdgePadding(), c.padding);
    // The same for every size.
    EXPECT_EQ(t->videoTileGap(), 6);
    EXPECT_EQ(t->cornerType(), 0);
    EXPECT_EQ(t->controlHeight(), 24);
    EXPECT_EQ(t->activeBorderWidth(), 3);
    EXPECT_EQ(t->backsplash()->cornerRadius(), 10);
    EXPECT_EQ(t->backsplash()->cornerMask(), unsigned{kCALayerMinXMinYCorner | kCALayerMaxXMinYCorner});
    EXPECT_EQ(t->infoBackground(), NSColorFromHexWithAlpha(0x0D0D0D, 0.6));
    EXPECT_EQ(t->infoHoverBackground(), NSColorFromHexWithAlpha(0x333333, 0.64));
  }
}

// Tile colours differ between themes only through the kit theme in force.
TEST_F(ThemeTest, VideoTileColoursFollowTheKitTheme) {
  for (long size : {0L, 1L})
    EXPECT_EQ(describe(*VLMTVideoTheme::themeForName(VLThemeNameBloom, size)),
              describe(*VLMTVideoTheme::themeForName(VLThemeNameClassic, size)));
  // One classic tile theme serves the whole table, because its colours are resolved per kit theme.
  // The theme name asked for plays no part: the bloom and classic tiles above describe themselves
  // identically.
  auto t = VLMTVideoTheme::themeForName(VLThemeNameClassic, 1);
  struct Case {
    VLThemeName kitTheme;
    NSColor background, themeBorder, activeBorder;
  };
  const NSColor green = NSColorFromHex(0x47DD5B);
  // Kit themes 3, 4 and 5 bring their own background and border. 7 uses the classic ones and 8 has
  // a border of its own, both over the default fill. The active border is a two-value colour for
  // kit theme 2 and plain green for the others.
  const Case cases[] = {
      {2, StarlingColor::fillDefault(), VLMTTheme::classicColor(), VLHexColor(0x0A9E36, 0x47DD5B)},
      {3, NSColorFromHex(0x2C4A91), VLMTTheme::bloomColor(), green},
      {4, NSColorFromHex(0x29676B), VLMTTheme::agaveColor(), green},
      {5, NSColorFromHex(0x913044), VLMTTheme::roseColor(), green},
      {7, StarlingColor::fillDefault(), VLMTTheme::classicColor(), green},
      {8, StarlingColor::fillDefault(), NSColorFromHex(0x1C1A1D), green},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kitTheme);
    EXPECT_EQ(t->videoBackground()->forTheme(c.kitTheme), c.background);
    EXPECT_EQ(t->themeBorder()->forTheme(c.kitTheme), c.themeBorder);
    EXPECT_EQ(t->activeBorder()->forTheme(c.kitTheme), c.activeBorder);
  }
}

TEST_F(ThemeTest, VideoTileCopyTakesEveryValueAndKeepsTheBacksplash) {
  auto small = VLMTVideoTheme::themeForName(VLThemeNameClassic, 0);
  auto backsplash = small->backsplash();
  auto large = VLMTVideoTheme::themeForName(VLThemeNameClassic, 1);
  // The backsplash of the large theme gets a colour no theme uses in these tests. Without it both
  // backsplashes could already be equal, and the comparison after the copy would not show that the
  // colour was carried over.
  large->backsplash()->setColor(NSColorFromHex(0x123456));
  small->setTheme(large);
  // Compares pointers: the copy writes into the existing pigment, so code that holds it sees the
  // new values. Replacing the object would leave such holders with the old one.
  EXPECT_EQ(small->backsplash(), backsplash);
  EXPECT_EQ(describe(*small), describe(*large));
}

TEST_F(ThemeTest, TitleBarAndNavigationUseTheThemeColour) {
  const NSColor overVideo = StarlingColor::darkColor(StarlingColor::fillBlendTransparent());
  for (VLThemeName name : {2u, 3u, 4u, 5u, 7u, 8u}) {
    SCOPED_TRACE(name);
    auto bar = VLMTTitlebarTheme::themeForName(name);
    EXPECT_EQ(bar->titlebar()->color(), VLMTTheme::themeColorForName(name));
    EXPECT_EQ(bar->headerInfo()->color(), NSColorFromHexWithAlpha(0x000000, 0.3));
    EXPECT_EQ(bar->headerInfo()->cornerRadius(), 24);
    EXPECT_TRUE(bar->headerInfo()->masksToBounds());
    auto nav = VLMTNavigationTheme::themeForName(name);
    EXPECT_TRUE(nav->bar()->drawsNothing());
    EXPECT_TRUE(nav->normalItem()->drawsNothing());
    EXPECT_EQ(nav->hoverItem()->color(), StarlingColor::subtleNeutralHover());
    EXPECT_EQ(nav->selectedItem()->color(), VLMTTheme::themeColorForName(name));
  }
  // Name 8 has no plain colour of its own and reports the classic one, which is why it can share
  // the loop above with the other names.
  EXPECT_EQ(VLMTTheme::themeColorForName(8), VLMTTheme::classicColor());
  // The colour is copied out once and then resolved for several kit themes. 3, 4 and 5 give the
  // dark rendition of the blend fill, while 2 and 7 give the subtle contrary fill.
  auto videoBar = *VLMTTitlebarTheme::themeForName(2)->videoTitlebar()->color();
  for (VLThemeName kit : {3u, 4u, 5u}) EXPECT_EQ(videoBar.forTheme(kit), overVideo);
  for (VLThemeName kit : {2u, 7u}) EXPECT_EQ(videoBar.forTheme(kit), StarlingColor::fillContrarySubtleTransparent());
}

TEST_F(ThemeTest, PanelsAndFrames) {
  auto floating = VLMTFloatPanelTheme::themeForName(3);
  // The description covers colour pair, alpha, radius, corner mask and clipping in a single
  // comparison; mask 15 has the four corner bits set.
  EXPECT_EQ(floating->frame()->description(), "color #EBEBEB/#1D1E20@1.00 radius 8 mask 15 masks");
  EXPECT_EQ(floating->videoEdgeGap(), (NSEdgeInsets{6, 6, 6, 6}));

  auto mini = VLMTMiniWindowTheme::themeForName(5);
  // Asked for theme 5, the mini window still shows the classic colour: its frame does not follow
  // the colour theme.
  EXPECT_EQ(mini->frame()->color(), VLMTTheme::classicColor());
  EXPECT_EQ(mini->frame()->borderColor(), StarlingColor::borderSubtleNeutral());
  EXPECT_EQ(mini->frame()->borderWidth(), 1);
  EXPECT_EQ(mini->frame()->cornerRadius(), 10);

  auto side = std::make_shared<VLMTSidePanelTheme>();
  EXPECT_EQ(side->floatFrame()->description(), "color token:fillDefault");
  EXPECT_EQ(side->sideFrame()->color(), StarlingColor::vlClearColor());
  EXPECT_TRUE(side->sideFrame()->masksToBounds());
  EXPECT_EQ(side->content()->color(), StarlingColor::fillDefault());
  EXPECT_EQ(side->content()->borderColor(), StarlingColor::borderSubtleNeutral());
  EXPECT_EQ(side->content()->borderWidth(), 1);
  EXPECT_EQ(side->content()->cornerMask(), VLPigmentAllCorners);
  // Each pigment is made once.
  EXPECT_EQ(side->content(), side->content());
}

}  // namespace
