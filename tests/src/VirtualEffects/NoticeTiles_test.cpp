/*
 * Checks two notice tiles, the signed-out avatar card and the web-settings tile, in two copies
 * that must behave alike. Each typed test runs once for Main and once for Meeting, which supply
 * the tile classes, identifiers and backend controls. The tests lay a tile out in a window,
 * compare frames, press its link and look at what was opened or asked. The window and the view
 * around the tile record key presses, which shows where a tile sends the keys it receives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "AppKit/NSWindow.h"
#include "AppKit/NSWorkspace.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Starling/VLConstraintMaker.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "ps/Controls.h"

namespace {

// Keeps the keys that reach it instead of passing them on.
class KeyWindow : public NSWindow {
 public:
  using NSWindow::NSWindow;
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};
// Sits between the tile and the window. A key recorded here went to the view around the tile,
// while one recorded by the window skipped this view.
class KeyView : public NSView {
 public:
  using NSView::NSView;
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};

// Each copy's tiles and where its web-settings link asks.
struct Meeting {
  using Card = VLVECollectionViewUnloginAvatarItem;
  using Web = VLVECollectionNavigateToWebSettingItem;
  static constexpr const char* kCardId = "VLVECollectionViewUnloginAvatarItem";
  static constexpr const char* kWebId = "VLVECollectionNavigateToWebSettingItem";
  // The exact entry that a press of the link must leave in this copy's call log.
  static constexpr const char* kAsked = "OpenAccountWebPage 5";
  static void setUp() {}
  // Takes the interface behind the link away or brings it back, so that a press can be tried
  // without a backend.
  static void webBackend(bool present) { egret_controls::setInterfacePresent("IBskConfAPI", present); }
  static std::vector<std::string> asked() { return egret_controls::calls(); }
};
// Has the same member names as Meeting, because the typed tests reach them through TypeParam; a
// member added to one is needed in the other.
struct Main {
  using Card = VLSTVirtualEffectsCollectionViewUnloginAvatarItem;
  using Web = VLSTVirtualEffectsCollectionNavigateToWebSettingItem;
  static constexpr const char* kCardId = "VLSTVirtualEffectsCollectionViewUnloginAvatarItem";
  static constexpr const char* kWebId = "VLSTVirtualEffectsCollectionNavigateToWebSettingItem";
  static constexpr const char* kAsked = "OpenWebPage 4";
  static void setUp() {}
  static void webBackend(bool present) { ps_controls::setInterfaceAvailable("IPSWebAgentAPI", present); }
  static std::vector<std::string> asked() { return ps_controls::events(); }
};

// A tile's view in a view of a window, both of which keep the keys they get.
template <class Copy>
class NoticeTileTest : public EffectsCopyTest<Copy> {
 protected:
  // The view must be in the window before a key is sent, or there would be nobody to record it. It
  // may be called again with another size, which lays the same tile out afresh.
  void show(const std::shared_ptr<NSView>& tileView, NSSize size) {
    window->setContentView(holder);
    tileView->setFrame({{0, 0}, size});
    holder->addSubview(tileView);
    vl_layoutConstraints(tileView);
  }
  std::shared_ptr<KeyWindow> window = std::make_shared<KeyWindow>(NSRect{{0, 0}, {600, 400}}, NSWindowStyleMaskTitled);
  std::shared_ptr<KeyView> holder = std::make_shared<KeyView>(NSRect{{0, 0}, {600, 400}});
};

using Copies = ::testing::Types<Main, Meeting>;
// A type added to Copies runs through all the tests below.
TYPED_TEST_SUITE(NoticeTileTest, Copies, CopyNames<Main>);

TYPED_TEST(NoticeTileTest, TheSignedOutCardHangsItsTextBesideTheRabbitAndLinksToTheArticle) {
  auto card = std::make_shared<typename TypeParam::Card>();
  card->loadViewIfNeeded();
  EXPECT_EQ(card->view()->accessibilityIdentifier(), TypeParam::kCardId);
  // The column starts at 0.4 of any width; Learn more sits under the gap
  // the hidden Sign in keeps.
  for (double width : {500.0, 720.0}) {
    SCOPED_TRACE(width);
    this->show(card->view(), {width, 128});
    // 200 for a width of 500 and 288 for 720; two widths tell a proportion from a fixed offset.
    const double left = 0.4 * width;
    EXPECT_EQ(card->backgroundView()->frame(), (NSRect{{0, 0}, {width, 128}}));
    EXPECT_EQ(card->rabbitImageView()->frame(), (NSRect{{0, 0}, {left, 128}}));
    EXPECT_EQ(card->gatedAvatarLabel()->frame().origin, (NSPoint{left, 25}));
    const auto text = card->gatedAvatarTextLabel()->frame();
    EXPECT_EQ(text.origin.x, left);
    // The text stops 16 short of the right edge at both widths.
    EXPECT_EQ(text.maxX(), width - 16);
    EXPECT_EQ(text.origin.y, card->gatedAvatarLabel()->frame().maxY() + 8);
    const auto signIn = card->signInButton()->frame();
    EXPECT_TRUE(card->signInButton()->isHidden());
    // The hidden button still has its place and size in the column, and Learn more is positioned
    // from its lower edge.
    EXPECT_EQ(signIn.origin, (NSPoint{left, text.maxY() + 8}));
    EXPECT_GE(signIn.size.width, 78);
    EXPECT_GT(signIn.size.height, 0);
    EXPECT_EQ(card->learnMoreButton()->frame().origin, (NSPoint{left, signIn.maxY() + 8}));
  }
  EXPECT_EQ(card->gatedAvatarLabel()->font(), NSFont::boldSystemFontOfSize(16));
  EXPECT_TRUE(card->gatedAvatarTextLabel()->font().light);
  EXPECT_EQ(card->learnMoreButton()->colorStyle(), 4);
  EXPECT_EQ(card->learnMoreButton()->vlAccessibilityRoleDescription(), "link");
  EXPECT_EQ(*card->backgroundView()->vlBackgroundColor(), NSColor::withHex(0xF7F9FA, 0x444B53));

  card->keyDown(NSEvent::keyDown(49));
  card->keyDown(NSEvent::keyDown(125));
  // Code 49 goes straight to the window, while 125 goes to the surrounding view.
  EXPECT_EQ(this->window->keys, (std::vector<std::uint16_t>{49}));
  EXPECT_EQ(this->holder->keys, (std::vector<std::uint16_t>{125}));

  NSWorkspace::sharedWorkspace().clearRecordsForTesting();
  card->learnMoreButton()->performClick();  // no support site: nothing opens
  EXPECT_TRUE(NSWorkspace::sharedWorkspace().openedURLsForTesting().empty());
  // The support address is built from this domain, so from here on the button has somewhere to go.
  app_controls::ptAppFacts().veltDomain = "example.test";
  auto site = VLVirtualEffectsHelpLinks::supportURL();
  ASSERT_EQ(site, "https://example.test/support");
  // Emptied again so that the list compared below holds just the page opened by the next click.
  NSWorkspace::sharedWorkspace().clearRecordsForTesting();
  card->learnMoreButton()->performClick();
  EXPECT_EQ(
      NSWorkspace::sharedWorkspace().openedURLsForTesting(),
      (std::vector<std::string>{site + "/hc/en-us/articles/4642184011917-Using-Avatars-in-meetings-and-webinars"}));
}

TYPED_TEST(NoticeTileTest, TheWebSettingsTileNamesTheFeatureAndAsksTheBackendForItsSettings) {
  auto tile = std::make_shared<typename TypeParam::Web>();
  // The text is empty until the view is loaded, and setting no type gives the title for
  // backgrounds.
  EXPECT_EQ(tile->text(), "");
  tile->loadViewIfNeeded();
  EXPECT_EQ(tile->view()->accessibilityIdentifier(), TypeParam::kWebId);
  EXPECT_EQ(tile->text(), "LN_VBDisabled_259492");  // never set: backgrounds
  struct Case {
    std::int64_t type;
    const char* title;
  };
  // 1 means filters and 0 backgrounds, while 2, 7 and -1 all get the avatar title. The list ends
  // with 0, so the setItemType(0) after the loop repeats the current type.
  for (auto c :
       {Case{1, "LN_FiltersDisabled_259492"}, Case{2, "LN_AvatarsDisabled_326342"},
        Case{7, "LN_AvatarsDisabled_326342"}, Case{-1, "LN_AvatarsDisabled_326342"}, Case{0, "LN_VBDisabled_259492"}}) {
    tile->setItemType(c.type);
    EXPECT_EQ(tile->text(), c.title) << c.type;
  }
  // The same type again changes nothing, even a title set meanwhile.
  tile->titleLabel()->setStringValue("kept");
  tile->setItemType(0);
  EXPECT_EQ(tile->text(), "kept");

  this->show(tile->view(), {500, 150});
  const auto title = tile->titleLabel()->frame();
  // The title ends at half the height, 150 / 2 = 75, and the row below starts 8 further down.
  EXPECT_EQ(title.maxY(), 75);
  EXPECT_EQ(title.size.width, 500);
  EXPECT_EQ(tile->titleLabel()->alignment(), 1);
  const auto row = tile->descriptionView()->frame();
  EXPECT_EQ(row.origin.y, 75 + 8);
  // The row is centred on the width, 500 / 2 = 250, and is just as wide as the lead-in, a gap of 2
  // and the link.
  EXPECT_EQ(row.origin.x + row.size.width / 2, 250);
  const auto leadIn = tile->descriptionLabel()->frame();
  const auto link = tile->gotoSettingButton()->frame();
  EXPECT_EQ(link.origin.x, leadIn.maxX() + 2);
  EXPECT_EQ(row.size.width, leadIn.size.width + 2 + link.size.width);
  EXPECT_EQ(*tile->gotoSettingButton()->titleColor(0), NSColor::withHex(0x0E71EB, 0x4F9AF7));
  EXPECT_EQ(tile->gotoSettingButton()->titleColor(2)->light(), 0x2D8CFFu);
  EXPECT_EQ(tile->gotoSettingButton()->imagePosition(), 3);
  EXPECT_EQ(tile->gotoSettingButton()->vlAccessibilityRoleDescription(), "LN_Accessibility_LinkButton_NewIM");

  int notes = 0;
  // Serves only as a unique address to register under. It and the counter are locals, so the
  // observer is removed before the test ends.
  auto observer = std::make_shared<int>();
  NSNotificationCenter::defaultCenter().addObserver(observer.get(), "Noti_Open_Browser", nullptr,
                                                    [&](const NSNotification&) { ++notes; });
  // Counts the exact entry and ignores other calls in the log, so it gives the total since the
  // test began.
  auto asks = [] {
    int n = 0;
    for (const auto& call : TypeParam::asked()) n += call == TypeParam::kAsked;
    return n;
  };
  // Without a backend the press neither asks nor posts the notification, so nothing is told that a
  // browser is opening.
  TypeParam::webBackend(false);
  tile->gotoSettingButton()->performClick();
  EXPECT_EQ(notes, 0);
  EXPECT_EQ(asks(), 0);
  TypeParam::webBackend(true);
  tile->gotoSettingButton()->performClick();
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(asks(), 1);
  // The request is also the last call logged, so the press asks for nothing after it.
  EXPECT_EQ(TypeParam::asked().back(), TypeParam::kAsked);
  NSNotificationCenter::defaultCenter().removeObserver(observer.get(), "Noti_Open_Browser");

  // The same routing as on the card: 49 reaches the window and 36 the surrounding view.
  tile->keyDown(NSEvent::keyDown(49));
  tile->keyDown(NSEvent::keyDown(36));
  EXPECT_EQ(this->window->keys, (std::vector<std::uint16_t>{49}));
  EXPECT_EQ(this->holder->keys, (std::vector<std::uint16_t>{36}));
}

}  // namespace
