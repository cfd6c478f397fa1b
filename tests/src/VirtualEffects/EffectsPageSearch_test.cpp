// The effects page's search entries and the framing of a picked one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectsPageFixture.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "VirtualEffects/View/VLVEHighlightView.h"
#include "VirtualEffects/View/VLVirtualEffectsVideoTile.h"

namespace {
// Works on its own copy of kEverySection, so the shared table keeps its answers. The one answer
// added brings in the portrait lighting entry, which takes the count from 18 to 19.
EffectsPageAnswers everything() {
  auto all = kEverySection;
  all["CanSupportPortraitLighting"] = 1;
  return all;
}

// Typed fixture, run once for each page copy. A test opens the page, collects the entries, puts
// its own controls into the list with place(), then picks an entry and looks at where the
// highlight view was inserted.
template <class Copy>
class EffectsPageSearchTest : public EffectsPageFixture<Copy> {
 protected:
  using EffectsPageFixture<Copy>::page;
  using EffectsPageFixture<Copy>::env;
  // Keeps the page's order, so a comparison checks the order as well as the members. Types 5, 6
  // and 1 give "5 6 1", with no space at either end.
  std::string types() {
    std::string out;
    for (auto t : page->searchableTypes()) out += (out.empty() ? "" : " ") + std::to_string(t);
    return out;
  }
  bool has(const std::string& key) { return page->searchables().count(key) != 0; }
  // A row at y holding a control of the entry's text, as the tile would
  // (the tiles of later work check their own controls are found).
  template <class Control>
  std::shared_ptr<Control> place(const std::string& text, double y) {
    auto row = std::make_shared<NSView>(NSRect{{0, y}, {440, 40}});
    auto control = std::make_shared<Control>();
    // The choice is made at compile time because a label takes a string value and a button a
    // title; with a plain if, both calls would have to compile for every Control.
    if constexpr (std::is_base_of_v<VLLabel, Control>)
      control->setStringValue(text);
    else
      control->setTitle(text);
    // The control spans x 20 to 140 and y 10 to 30 in its row. The frames expected below are
    // worked out from these numbers.
    control->setFrame({{20, 10}, {120, 20}});
    // A plain sibling placed before the control. With it there, a highlight found first among the
    // subviews must lie below the whole row's content, not just below the control.
    row->addSubview(std::make_shared<NSView>(NSRect{{0, 0}, {10, 10}}));
    row->addSubview(control);
    page->collectionView()->addSubview(row);
    return control;
  }
  // The view can be reached even while nothing is framed, so the tests read "not framed" as having
  // no superview, not as a null pointer.
  const std::shared_ptr<NSView>& highlight() { return page->searchHighlightView(); }
  // Selects and then runs the clock through the delay, so the frame is in place on return. Tests
  // that look at the time in between call onSearchSelect themselves.
  void pick(const std::string& key) {
    page->onSearchSelect(key);
    env.fastForwardBySeconds(VLVirtualEffectsPage::kHighlightDelay);
  }
};
TYPED_TEST_SUITE(EffectsPageSearchTest, PageCopies, PageCopyNames);
}  // namespace

// Entries follow the sections shown; a type is listed with its tab's entry.
TYPED_TEST(EffectsPageSearchTest, EntriesAndTypesFollowWhatThePageShows) {
  struct Case {
    const char* what;
    EffectsPageAnswers answers;
    const char* types;
    std::size_t entries;
  } cases[] = {
      {"backgrounds off: the web-setting tile carries the tab", {}, "5 6 1", 10},
      {"a machine with portrait lighting", {{"CanSupportPortraitLighting", 1}}, "5 6 1", 11},
      {"everything and portrait lighting: all 19", everything(), "5 6 1 2 3 4", 19},
      {"everything", kEverySection, "5 6 1 2 3 4", 18},
  };
  // The reset keeps one case's answers out of the next: portrait lighting left over from the third
  // would give the fourth a 19th entry.
  for (const auto& c : cases) {
    TypeParam::resetFacts();
    TypeParam::signIn(true);
    this->answer(c.answers);
    this->open();
    this->page->collectSearchables();
    EXPECT_EQ(this->types(), c.types) << c.what;
    EXPECT_EQ(this->page->searchables().size(), c.entries) << c.what;
    // Auto framing is there regardless, under its typed key.
    EXPECT_TRUE(this->has("setting.item.6==LN_Setting_Auto_Framing_923864 (LN_Appearance_643379)")) << c.what;
  }
  // These are the entries of the last case, kEverySection without portrait lighting, which is why
  // that entry is expected to be missing below.
  const auto& entries = this->page->searchables();
  auto hd = entries.at("setting.item.LN_Setting_Video_HD_1047285 (Video)");
  EXPECT_EQ(hd->stringToDisplay, "LN_Setting_Video_HD_1047285");
  EXPECT_EQ(hd->tabItemType, 5);
  EXPECT_FALSE(hd->toBottom);
  auto title = entries.at("setting.item.LN_StudioEffects_1319141");
  EXPECT_EQ(title->stringToMatch, title->stringToDisplay);
  EXPECT_TRUE(entries.at("setting.item.LN_Lip_Color_189569 (LN_StudioEffects_1319141)")->toBottom);
  EXPECT_TRUE(this->has("setting.item.LN_HaveGreenScreen_57873 (LN_Backgrounds_770243)"));
  EXPECT_FALSE(this->has("setting.item.LN_Setting_Portrait_Lighting_623945 (LN_Appearance_643379)"));

  // A rebuild drops the old entries' rules.
  auto old = hd;
  // The old entry is still held here, so it outlives the rebuild and its emptied rules can be
  // checked. The same key must then lead to a new object.
  this->page->collectSearchables();
  EXPECT_FALSE(old->howToMatch || old->howToHighlight);
  EXPECT_NE(this->page->searchables().at("setting.item.LN_Setting_Video_HD_1047285 (Video)"), old);
}

// Each pick: where the list scrolls, the tab selected, and the frame drawn
// behind the control 0.1 s later (below its siblings).
TYPED_TEST(EffectsPageSearchTest, PicksScrollSelectAndFrameTheirControl) {
  enum Kind { Label, Check, Button };
  struct Case {
    const char* what;
    EffectsPageAnswers answers;
    const char* key;
    Kind kind;
    const char* text;
    std::int32_t tab;
    // Around a control the margin is 3 on each side: 20 - 3 = 17, 10 - 3 = 7, 120 + 6 = 126, 20 +
    // 6 = 26. Around the row it gives -3, -3, 446 and 46. The avatar band starts at the row's left
    // edge and reaches 2 above and below the button.
    NSRect frame;  // in the control's superview; the row is 440 x 40, the control at (20, 10) 120 x 20
  } cases[] = {
      {"HD: the top, Video, around the check box",
       {},
       "setting.item.LN_Setting_Video_HD_1047285 (Video)",
       Check,
       "LN_Setting_Video_HD_1047285",
       5,
       {{17, 7}, {126, 26}}},
      {"Auto framing: the Backgrounds section 16 above the bottom, Appearance, the row",
       kEverySection,
       "setting.item.6==LN_Setting_Auto_Framing_923864 (LN_Appearance_643379)",
       Label,
       "LN_Setting_Auto_Framing_923864",
       6,
       {{-3, -3}, {446, 46}}},
      {"green screen, Backgrounds last: to the footer, around the button",
       {{"IsVideoVirtualBkgndEnabled", 1}},
       "setting.item.LN_HaveGreenScreen_57873 (LN_Backgrounds_770243)",
       Button,
       "LN_HaveGreenScreen_57873",
       1,
       {{17, 7}, {126, 26}}},
      {"Lip colour, Studio last: 72 below the studio header",
       kEverySection,
       "setting.item.LN_Lip_Color_189569 (LN_StudioEffects_1319141)",
       Label,
       "LN_Lip_Color_189569",
       4,
       {{17, 7}, {126, 26}}},
      {"turn on avatars: the band",
       kEverySection,
       "setting.item.LN_Setting_Turn_On_Avatar_480748 (LN_VirtualAvatars_326342)",
       Button,
       "LN_Setting_Turn_On_Avatar_480748",
       2,
       {{0, 8}, {170, 24}}},
  };
  for (const auto& c : cases) {
    TypeParam::resetFacts();
    TypeParam::signIn(true);
    this->answer(c.answers);
    this->open();
    this->page->collectSearchables();
    std::shared_ptr<NSView> control = c.kind == Label
                                          ? std::static_pointer_cast<NSView>(this->template place<VLLabel>(c.text, 900))
                                      : c.kind == Check ? this->template place<VLCheckButton>(c.text, 900)
                                                        : this->template place<VLButton>(c.text, 900);
    double visible = this->page->imageScrollView()->frame().size.height;
    // Stays 0 for the Video case, which goes to the top.
    double expected = 0;
    // Puts the next section's header 16 above the bottom edge, so the end of the wanted section
    // shows. With a header at 800 and 294 visible, the offset is 800 + 16 - 294 = 522. Avatars do
    // the same with the Filters header.
    if (c.tab == 6) expected = this->headerTop(this->page->sectionIndexOfTabType(1)) + 16 - visible;
    if (c.tab == 4) expected = this->headerTop(this->page->sectionIndexOfTabType(4)) + 72;
    if (c.tab == 2) expected = this->headerTop(this->page->sectionIndexOfTabType(3)) + 16 - visible;
    // The page itself finds the footer offset, which is read and then undone; without the return
    // to section 0, a pick that scrolled nowhere would pass.
    if (c.tab == 1) {
      this->page->scrollToVBFooter();
      expected = this->scrolled();
      this->page->scrollToSection(0);
    }
    // The clip view stops at both ends, so the expected offset must too. A header at 200 with 294
    // visible gives -78, which becomes 0.
    if (expected > this->maxScroll()) expected = this->maxScroll();
    if (expected < 0) expected = 0;

    // Not pick(), because the scroll and the tab must be right at once, while the frame must still
    // be absent.
    this->page->onSearchSelect(c.key);
    EXPECT_EQ(this->scrolled(), expected) << c.what;
    EXPECT_EQ(this->page->selectedTabTag(), c.tab) << c.what;
    EXPECT_FALSE(this->highlight()->superview()) << c.what << ": not before 0.1 s";
    this->env.fastForwardBySeconds(0.1);
    ASSERT_EQ(this->highlight()->superview(), control->superview()) << c.what;
    EXPECT_EQ(control->superview()->subviews().front(), this->highlight()) << c.what;
    EXPECT_EQ(this->highlight()->frame(), c.frame) << c.what;
    EXPECT_EQ(this->page->highlightedSearchID(), c.key) << c.what;
  }
  auto* view = dynamic_cast<VLVEHighlightView*>(this->highlight().get());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->layer().cornerRadius, 3);
  EXPECT_EQ(view->vlBackgroundColor(), VLHexColor(0xFFF5C5, 0x78600B));
}

// Each insertion restarts the 5 s; the page's leaving removes the frame.
TYPED_TEST(EffectsPageSearchTest, ASecondPickMovesTheFrameWhichStaysFiveSecondsFromItsInsertion) {
  this->open();
  this->page->collectSearchables();
  auto hd = this->template place<VLCheckButton>("LN_Setting_Video_HD_1047285", 200);
  auto mirror = this->template place<VLCheckButton>("LN_Setting_Video_Mirror_1047285", 260);
  this->pick("setting.item.LN_Setting_Video_HD_1047285 (Video)");
  EXPECT_EQ(this->highlight()->superview(), hd->superview());
  this->env.fastForwardBySeconds(3);
  this->pick("setting.item.LN_Setting_Video_Mirror_1047285 (Video)");
  EXPECT_EQ(this->highlight()->superview(), mirror->superview());
  // The first frame goes in at 0.1 s and would leave at 5.1; the second goes in at 3.2. This step
  // reaches 8.1, past the first removal, and the next reaches 8.2, when the second is due.
  this->env.fastForwardBySeconds(4.9);
  EXPECT_TRUE(this->highlight()->superview()) << "the first pick's removal was cancelled";
  this->env.fastForwardBySeconds(0.1);
  EXPECT_FALSE(this->highlight()->superview());

  // The page leaves right after the insertion, long before the 5 s are up, so only the leaving can
  // have removed the frame.
  this->pick("setting.item.LN_Setting_Video_HD_1047285 (Video)");
  this->page->viewDisappear({});
  EXPECT_FALSE(this->highlight()->superview());
}

// An unknown key goes to the top and the first tab, tracks name 0 and
// frames nothing; a rebuild before the 0.1 s step frames nothing either;
// a hidden row hides its control.
TYPED_TEST(EffectsPageSearchTest, UnknownKeysRebuildsAndHiddenRowsFrameNothing) {
  this->answer(kEverySection);
  this->open();
  this->page->collectSearchables();
  auto hd = this->template place<VLCheckButton>("LN_Setting_Video_HD_1047285", 200);
  // Index 3 is the Avatars tab, which scrolls down and tracks name 9. The zeros expected after the
  // unknown key therefore come from that pick and are not left from opening.
  this->page->tabView()->clickTabAtIndex(3);
  ASSERT_GT(this->scrolled(), 0);
  this->pick("setting.item.nothing");
  EXPECT_EQ(this->scrolled(), 0);
  EXPECT_EQ(this->page->tabView()->selectedIndex(), 0);
  EXPECT_EQ(this->trackedNames().back(), 0);
  EXPECT_FALSE(this->highlight()->superview());

  this->page->onSearchSelect("setting.item.LN_Setting_Video_HD_1047285 (Video)");
  // Falls between the pick and its delayed step. The rebuild empties the rules of the entry that
  // was picked, so nothing is left to match with.
  this->page->collectSearchables();
  this->env.fastForwardBySeconds(0.1);
  EXPECT_FALSE(this->highlight()->superview());

  // Only the row is hidden and the check box keeps its own flag, so the search has to take hidden
  // parents into account.
  hd->superview()->setHidden(true);
  // The Video tile's own box, on screen at the top, is hidden too.
  if (auto tile = this->page->collectionView()->itemAtIndexPath({0, 0})) tile->view()->setHidden(true);
  // Fetched again because the rebuild above replaced the entries. The search is called directly,
  // since a pick would reload the list and show the tile's box again.
  auto entry = this->page->searchables().at("setting.item.LN_Setting_Video_HD_1047285 (Video)");
  EXPECT_FALSE(
      VLVirtualEffectsPage::findTheMatchedStringController(this->page->collectionView(), *entry, entry->howToMatch));
  // A label of the same text is not a check box: the Video tile's own box,
  // shown again by the pick's reload, is the one framed.
  auto label = this->template place<VLLabel>("LN_Setting_Video_HD_1047285", 300);
  this->pick("setting.item.LN_Setting_Video_HD_1047285 (Video)");
  // Looked up after the pick, as its reload may have put another tile at this path.
  auto tile =
      std::dynamic_pointer_cast<VLVirtualEffectsVideoTile>(this->page->collectionView()->itemAtIndexPath({0, 0}));
  ASSERT_TRUE(tile);
  EXPECT_NE(this->highlight()->superview(), label->superview());
  EXPECT_EQ(this->highlight()->superview(), tile->hdItem()->superview());
  // Now the tile's box and this one both show the text, and the placed one is expected to get the
  // frame.
  auto visible = this->template place<VLCheckButton>("LN_Setting_Video_HD_1047285", 400);
  this->pick("setting.item.LN_Setting_Video_HD_1047285 (Video)");
  EXPECT_EQ(this->highlight()->superview(), visible->superview());
}
