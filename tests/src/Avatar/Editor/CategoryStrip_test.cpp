/*
 * Pins down the scrolling tab strip: widths of records, texts of cells, selection, the underline,
 * the arrows and the keys. Client is both data source and listener, and it notes each report
 * together with what the strip showed at that moment, which makes the order of steps testable. In
 * the fixture, make builds the strip in a shown window and load fills the client's records and
 * reloads, so make has to come first. Expected widths are worked out by measured from the fixed
 * text metric instead of being read back from the strip.
 */
#include "AppKit/NSApplication.h"
#include "AvatarEditorFixture.h"
#include "Starling/VLConstraintMaker.h"

namespace {

// The stand-in's text metric: every character of a 13-point title advances
// 7.8, a line's width rounded up.
constexpr double kAdvance = 13 * 0.6;
// Valid for 13-point titles only. Four characters give 4 * 7.8 = 31.2, rounded up to 32; with the
// default title space of 16 the tab is 48 wide.
double measured(int characters) { return std::ceil(characters * kAdvance); }
constexpr double kStripWidth = 496;

// Tab0 to Tab9 have four characters and are 48 wide, from Tab10 on they have five and are 55 wide.
// Twenty tabs therefore need at least 10 * 48 + 10 * 55 = 1030 and overflow the strip's 496, while
// three or four fit.
std::vector<std::string> titles(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("Tab" + std::to_string(i));
  return out;
}

// The strip's client: hands it records and notes each report with what the
// strip showed when it came.
template <class Copy>
class Client : public Copy::StripDelegate {
 public:
  using Strip = typename Copy::Strip;
  std::vector<std::shared_ptr<typename Copy::CellData>> datasInSegmentView(Strip&) override {
    // Counts the fetches, so a test can show that a reload asks once, or not at all.
    ++asked;
    return records;
  }
  bool respondsToDatasInSegmentView() const override { return answersData; }
  bool respondsToSegmentViewWillDeselectIndex() const override { return true; }
  void segmentViewWillDeselectIndex(Strip&, std::int64_t i) override {
    reports.push_back("leave " + std::to_string(i));
  }
  bool respondsToSegmentViewShouldSelectIndex() const override { return true; }
  // Writes down the record's flag and the column's width as they are during the call. "select 2
  // shown at 48" means that the record was already marked and its column 48 wide when the client
  // heard of it; a report sent too early would read differently.
  void segmentViewShouldSelectIndex(Strip& strip, std::int64_t i) override {
    // The column must exist by now; at throws if the report comes before the columns are built.
    auto column = strip.tableView()->tableColumns().at(static_cast<std::size_t>(i));
    reports.push_back("select " + std::to_string(i) +
                      (records[static_cast<std::size_t>(i)]->selected() ? " shown" : "") + " at " +
                      std::to_string(static_cast<int>(column->width())));
  }
  // The strip works on these same objects, so a test can change a record after a load and see the
  // effect at the next selection.
  std::vector<std::shared_ptr<typename Copy::CellData>> records;
  std::vector<std::string> reports;
  int asked = 0;
  bool answersData = true;
};

template <class Copy>
class CategoryStripTest : public VeltModuleTest {
 protected:
  using Strip = typename Copy::Strip;
  using CellData = typename Copy::CellData;
  using CellView = typename Copy::CellView;
  using Config = typename Copy::Config;
  void SetUp() override {
    VeltModuleTest::SetUp();
    window = NSWindow::make({{0, 0}, {kStripWidth, 100}}, NSWindowStyleMaskTitled);
    window->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, {kStripWidth, 100}}));
    window->makeKeyAndOrderFront();
  }
  // Without a config the default one is used. Before a second call the old strip has to be taken
  // out of the window, which would otherwise keep both.
  void make(std::shared_ptr<Config> config = nullptr) {
    strip = Strip::initWithConfig(config ? config : Config::defaultConfig());
    strip->setDelegate(client);
    strip->setFrame({{0, 0}, {kStripWidth, 25}});
    window->contentView()->addSubview(strip);
    // Gives the strip its real width before any records arrive; centring and the arrows depend on
    // it.
    vl_layoutConstraints(window->contentView());
  }
  // Records with the titles, the one at marked selected.
  void load(const std::vector<std::string>& names, int marked = -1) {
    // Each load makes new records, so a selection that outlives a reload must come from the
    // strip's own index and not from the old records. With marked at -1, no record is selected.
    client->records.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
      auto record = std::make_shared<CellData>();
      record->setTitle(names[i]);
      record->setSelected(static_cast<int>(i) == marked);
      client->records.push_back(record);
    }
    strip->reloadData();
  }
  // Hands out the reports and leaves an empty list, so each check sees only what is new.
  std::vector<std::string> takeReports() { return std::exchange(client->reports, {}); }
  double visibleX() { return strip->scrollView()->documentVisibleRect().origin.x; }
  // The table has one row, and each tab is a column of it.
  std::shared_ptr<CellView> cell(std::size_t i) {
    return std::dynamic_pointer_cast<CellView>(strip->tableView()->viewAtColumnRow(i, 0));
  }
  // Which of left arrow, left shade, right arrow, right shade show.
  std::string arrows() {
    // For example, "--++" means that the left arrow and its shade are hidden and the right pair is
    // showing.
    std::string out;
    for (const auto& v : std::vector<std::shared_ptr<NSView>>{strip->leftButton(), strip->leftBlurView(),
                                                              strip->rightButton(), strip->rightBlurView()})
      out += v->isHidden() ? "-" : "+";
    return out;
  }

  std::shared_ptr<NSWindow> window;
  std::shared_ptr<Client<Copy>> client = std::make_shared<Client<Copy>>();
  std::shared_ptr<Strip> strip;
};
TYPED_TEST_SUITE(CategoryStripTest, EditorCopies, EditorCopyNames);

TYPED_TEST(CategoryStripTest, DefaultConfigIsANewRecordEachCall) {
  using Config = typename TypeParam::Config;
  auto first = Config::defaultConfig();
  EXPECT_EQ(first->titleNormalColor, VLHexColorWithAlpha(0x040413, 0xFFFFFF, 0.56, 0.54));
  EXPECT_EQ(first->titleSelectedColor, VLHexColor(0x0E72ED, 0xF5F5F5));
  EXPECT_EQ(first->bottomLineColor, VLHexColor(0x0E72ED, 0xF5F5F5));
  EXPECT_EQ(first->titleNormalFont, NSFont::systemFontOfSize(13));
  EXPECT_EQ(first->titleSelectedFont, NSFont::boldSystemFontOfSize(13));
  EXPECT_EQ(first->titleSpace, 16);
  // All three are unset, which leaves the width to the measured title.
  EXPECT_EQ(first->titleWidth + first->titleMinWidth + first->titleSelectedWidth, 0);
  EXPECT_EQ(first->titleViewHeight, 25);
  EXPECT_TRUE(first->showLeftButton && first->showRightButton);
  EXPECT_EQ(first->buttonBackgroundColor, StarlingColor::vlBackgroundColor());
  EXPECT_EQ(first->blurColor, VLHexColorWithAlpha(0xFFFFFF, 0x242424, 0.3, 0.3));
  // Changes to the first record must not appear in the second; a shared default would carry one
  // strip's settings over to another.
  first->titleSpace = 40;
  first->showLeftButton = false;
  auto second = Config::defaultConfig();
  EXPECT_NE(first, second);
  EXPECT_EQ(second->titleSpace, 16);
  EXPECT_TRUE(second->showLeftButton);
}

TYPED_TEST(CategoryStripTest, RecordWidthsFallBackOnTheConfigThenTheMeasuredTitle) {
  using CellData = typename TypeParam::CellData;
  struct Case {
    const char* name;
    std::string title;
    double ownWidth, ownSelected, ownMin, configWidth, configSelected, configMin;
    std::optional<NSFont> selectedFont;
    double width, selectedWidth, minWidth;
  };
  // 32 for the text plus the title space of 16, so 48.
  const double hair = measured(4) + 16;
  // A 0 stands for "not set". The selected width is looked up separately: an own width of 80 still
  // leaves it at the measured 48. With the 20-point font the text takes 4 * 20 * 0.6 = 48, which
  // makes 64 with the space. Without a title only the space of 16 is left.
  const Case cases[] = {
      {"measured", "Hair", 0, 0, 0, 0, 0, 0, std::nullopt, hair, hair, 0},
      {"own widths", "Hair", 40, 42, 0, 0, 0, 0, std::nullopt, 40, 42, 0},
      {"own width, selected measured", "Hair", 80, 0, 0, 0, 0, 0, std::nullopt, 80, hair, 0},
      {"config widths", "Hair", 0, 0, 0, 100, 0, 30, std::nullopt, 100, hair, 30},
      {"own minimum wins", "Hair", 0, 0, 12, 0, 0, 30, std::nullopt, hair, hair, 12},
      {"own selected font", "Hair", 0, 0, 0, 0, 0, 0, NSFont::boldSystemFontOfSize(20), hair, 48 + 16, 0},
      {"no title", "", 0, 0, 0, 0, 0, 0, std::nullopt, 16, 16, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto config = TypeParam::Config::defaultConfig();
    config->titleWidth = c.configWidth;
    config->titleSelectedWidth = c.configSelected;
    config->titleMinWidth = c.configMin;
    auto record = std::make_shared<CellData>();
    // Inside a strip the reload hands over the config; a record on its own needs it set before its
    // widths are read.
    record->setConfig(config);
    record->setTitle(c.title);
    record->setWidth(c.ownWidth);
    record->setSelectedWidth(c.ownSelected);
    record->setMinWidth(c.ownMin);
    record->setTitleSelectedFont(c.selectedFont);
    EXPECT_DOUBLE_EQ(record->width(), c.width);
    EXPECT_DOUBLE_EQ(record->selectedWidth(), c.selectedWidth);
    EXPECT_DOUBLE_EQ(record->minWidth(), c.minWidth);
    EXPECT_EQ(record->titleSelectedFont(), c.selectedFont.value_or(config->titleSelectedFont));
  }
}

TYPED_TEST(CategoryStripTest, CellsShowTheirRecordAndDescribeThemselves) {
  using CellData = typename TypeParam::CellData;
  auto config = TypeParam::Config::defaultConfig();
  struct Case {
    std::string title;
    bool selected;
    // The index counts from 0 and the spoken position from 1, so index 2 of 20 is read as "3 of
    // 20".
    std::int64_t index, count;
    std::string description;
  };
  // The selected state is spoken only for a selected tab, and an empty title leaves its comma in
  // place.
  const Case cases[] = {
      {"Hair", true, 2, 20, "Hair, 3 of 20, LN_Accessibility_Selected_165265"},
      {"Hair", false, 2, 20, "Hair, 3 of 20"},
      {"", false, 0, 5, ", 1 of 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    auto record = std::make_shared<CellData>();
    record->setConfig(config);
    record->setTitle(c.title);
    record->setSelected(c.selected);
    auto view = TypeParam::CellView::make();
    view->setColumnData(record, c.index, c.count);
    EXPECT_EQ(view->accessibilityDescription(), c.description);
    EXPECT_EQ(view->titleLabel()->stringValue(), c.title);
    EXPECT_EQ(view->titleLabel()->font(), c.selected ? config->titleSelectedFont : config->titleNormalFont);
    EXPECT_EQ(view->titleLabel()->textColor(), c.selected ? config->titleSelectedColor : config->titleNormalColor);
  }
}

TYPED_TEST(CategoryStripTest, ReloadSelectsTheLastMarkedRecordOnce) {
  this->make();
  this->load({"Skin", "Face", "Hair", "Hair colour"}, 2);
  // A single report and no "leave", because nothing was selected before the first load.
  EXPECT_EQ(this->takeReports(),
            (std::vector<std::string>{"select 2 shown at " + std::to_string(static_cast<int>(measured(4) + 16))}));
  const auto& table = this->strip->tableView();
  ASSERT_EQ(table->tableColumns().size(), 4u);
  EXPECT_EQ(table->tableColumns()[3]->identifier(), "kSegmentColumnIndentifier3");
  EXPECT_EQ(table->tableColumns()[0]->title(), "Skin");
  EXPECT_EQ(this->strip->columnDataAry()[0]->config(), this->strip->config());
  // Strip and table each keep the index, and they have to agree, since the arrow keys step from
  // the table's one.
  EXPECT_EQ(this->strip->oldSelectIndex(), 2);
  EXPECT_EQ(table->oldSelectIndex(), 2);

  struct Case {
    const char* name;
    int marked;
    std::vector<std::string> reports;
  };
  // Each reload rebuilds four columns; the strip keeps its index throughout.
  const Case reloads[] = {
      {"marking the selected one", 2, {}},
      {"marking none", -1, {}},
      {"marking another", 0, {"leave 2", "select 0 shown at " + std::to_string(static_cast<int>(measured(4) + 16))}},
  };
  for (const auto& r : reloads) {
    SCOPED_TRACE(r.name);
    // Taken before the reload, so the rows without a report can show that the underline did not
    // move although the columns were rebuilt.
    auto line = this->strip->bottomLineView()->frame();
    this->load({"Skin", "Face", "Hair", "Hair colour"}, r.marked);
    EXPECT_EQ(this->takeReports(), r.reports);
    EXPECT_EQ(table->tableColumns().size(), 4u);
    if (r.reports.empty()) {
      EXPECT_EQ(this->strip->bottomLineView()->frame(), line);
    }
  }
  // After a reload that marks none, the index already selected changes nothing.
  this->load({"Skin", "Face", "Hair", "Hair colour"});
  // The last row selected index 0. Marking none keeps that index, so choosing it again is no
  // change.
  this->strip->selectIndex(0);
  EXPECT_TRUE(this->takeReports().empty());
  // The marked record's cell shows it selected, its column at the unselected width.
  this->load({"Skin", "Face", "Hair", "Hair colour"}, 0);
  // The index is unchanged, so there is no new selection and the column is not widened; the bold
  // title comes from the record's flag alone.
  EXPECT_EQ(this->cell(0)->titleLabel()->font(), NSFont::boldSystemFontOfSize(13));
  EXPECT_DOUBLE_EQ(table->tableColumns()[0]->width(), measured(4) + 16);
  // One fetch per load: the first, three from the rows and two after them.
  EXPECT_EQ(this->client->asked, 6);
}

TYPED_TEST(CategoryStripTest, ReloadWithoutADataSourceChangesNothing) {
  this->make();
  this->load({"Skin", "Face"}, 1);
  this->client->answersData = false;
  // Emptied as well, so that a strip which did ask would lose its two columns and fail the check
  // below.
  this->client->records.clear();
  this->strip->reloadData();
  EXPECT_EQ(this->strip->tableView()->tableColumns().size(), 2u);
  EXPECT_EQ(this->client->asked, 1);
}

TYPED_TEST(CategoryStripTest, OneSelectionChangeInOrderAndTheIgnoredIndices) {
  this->make();
  this->load({"Skin", "Face", "Hair", "Hair colour"}, 1);
  // Drops the report of the initial selection.
  this->takeReports();
  // "Hair colour" has eleven characters: 85.8 rounded up to 86, plus 16, gives a width of 102 in
  // the report.
  this->strip->selectIndex(3);
  // The client hears of the new tab once the strip shows it at its selected width.
  EXPECT_EQ(this->takeReports(),
            (std::vector<std::string>{"leave 1",
                                      "select 3 shown at " + std::to_string(static_cast<int>(measured(11) + 16))}));
  EXPECT_FALSE(this->strip->columnDataAry()[1]->selected());
  EXPECT_EQ(this->strip->tableView()->accessibilityLabel(), "Hair colour, LN_Accessibility_Selected_60775, 4 of 4");
  EXPECT_EQ(this->strip->tableView()->accessibilityRoleDescription(), "LN_Tab_Control_193392");
  // One index before the first tab, one past the last, and the tab already shown.
  for (std::int64_t ignored : {std::int64_t{-1}, std::int64_t{4}, std::int64_t{3}}) {
    this->strip->selectIndex(ignored);
    EXPECT_TRUE(this->takeReports().empty()) << ignored;
  }
  // A label set from outside replaces the composed one entirely, so the new tab's title and
  // position are no longer in it.
  this->strip->setSegmentAccLabel("Categories");
  this->strip->selectIndex(0);
  EXPECT_EQ(this->strip->tableView()->accessibilityLabel(), "Categories");
}

TYPED_TEST(CategoryStripTest, TheLineIsPlacedAtOnceThenSlides) {
  this->make();
  // bottomLineViewIfAny looks without creating, so this shows that no underline exists until a
  // selection needs one.
  EXPECT_EQ(this->strip->bottomLineViewIfAny(), nullptr);
  this->load({"Skin", "Face", "Hair"}, 0);
  const auto& line = this->strip->bottomLineView();
  const auto& table = this->strip->tableView();
  EXPECT_EQ(line->superview(), table);
  // The first placement has nowhere to slide from, hence no animation; the next selection takes
  // 0.25.
  EXPECT_EQ(line->lastFrameAnimationDuration(), 0.0);
  // The line is 2 high at the bottom of the 25-high strip, so y is 23. Its width is the tab's less
  // the space plus 2: 48 - 16 + 2 = 34.
  EXPECT_EQ(line->frame(), (NSRect{{0, 23}, {measured(4) + 2, 2}}));
  this->strip->selectIndex(2);
  EXPECT_EQ(line->lastFrameAnimationDuration(), 0.25);
  EXPECT_EQ(line->frame(), (NSRect{{table->rectOfColumn(2).origin.x, 23}, {measured(4) + 2, 2}}));
  // Distinct selected widths set on the record: the line follows them.
  this->client->records[1]->setSelectedWidth(56);
  this->strip->selectIndex(1);
  // The column takes the full 56, and the line follows with 56 - 16 + 2 = 42.
  EXPECT_DOUBLE_EQ(line->frame().size.width, 42);
  EXPECT_DOUBLE_EQ(table->tableColumns()[1]->width(), 56);
}

TYPED_TEST(CategoryStripTest, ArrowsShowAtAnEndWithMoreAndStep150) {
  this->make();
  this->load(titles(20));
  // Overflowing, but nothing was centred or scrolled yet.
  EXPECT_EQ(this->arrows(), "----");
  // Selecting brings the arrows up to date. Centring the first tab would need a negative offset,
  // so the strip stays at 0 and only the right side has more to show.
  this->strip->selectIndex(0);
  EXPECT_EQ(this->visibleX(), 0);
  EXPECT_EQ(this->arrows(), "--++");
  double end = this->strip->tableView()->frame().size.width - kStripWidth;
  // More than two steps of 150, so after one click there is something left on both sides.
  ASSERT_GT(end, 300);
  this->strip->rightButton()->performClick();
  EXPECT_EQ(this->visibleX(), 150);
  EXPECT_EQ(this->arrows(), "++++");
  // The first click returns from 150 to 0 and the second has nothing left to scroll.
  this->strip->leftButton()->performClick();
  this->strip->leftButton()->performClick();
  EXPECT_EQ(this->visibleX(), 0);
  // Ten steps ask for 1500, more than the range allows, so the offset has to stop at the end.
  for (int i = 0; i < 10; ++i) this->strip->rightButton()->performClick();
  EXPECT_DOUBLE_EQ(this->visibleX(), end);
  EXPECT_EQ(this->arrows(), "++--");
  EXPECT_EQ(this->strip->leftButton()->accessibilityDescription(), "LN_ACC_Scroll_Left_351270");
  EXPECT_EQ(this->strip->rightButton()->pressImage()->name(), "Preview_Arrow_Right_press");
}

TYPED_TEST(CategoryStripTest, ArrowsStayHiddenWhenAllFitOrTheConfigForbids) {
  this->make();
  this->load(titles(3), 0);
  // Three tabs take 3 * 48 = 144 of the 496, so even a selection does not bring up an arrow.
  this->strip->selectIndex(2);
  EXPECT_EQ(this->arrows(), "----");

  auto config = TypeParam::Config::defaultConfig();
  config->showLeftButton = false;
  this->strip->removeFromSuperview();
  this->make(config);
  // Tab 10 is scrolled to the centre, so there are tabs hidden on both sides. Only the config
  // keeps the left arrow and its shade away.
  this->load(titles(20), 10);
  EXPECT_GT(this->visibleX(), 0);
  EXPECT_EQ(this->arrows(), "--++");
}

TYPED_TEST(CategoryStripTest, SelectionCentresTheTabWithinTheScrollRange) {
  this->make();
  this->load(titles(20), 10);
  const auto& table = this->strip->tableView();
  // Centred at its unselected width, before it widened.
  auto column = table->rectOfColumn(10);
  // The middle of the tab, its origin plus half of 55, is put at the middle of the strip, half of
  // 496.
  EXPECT_DOUBLE_EQ(this->visibleX(), column.origin.x + (measured(5) + 16) / 2 - kStripWidth / 2);
  // The last and the first tab cannot be centred, so the offset stops at the end of the range and
  // at 0.
  this->strip->selectIndex(19);
  EXPECT_DOUBLE_EQ(this->visibleX(), table->frame().size.width - kStripWidth);
  this->strip->selectIndex(0);
  EXPECT_EQ(this->visibleX(), 0);
}

TYPED_TEST(CategoryStripTest, ArrowKeysStepFromTheSelectionAndClicksSelect) {
  this->make();
  this->load(titles(4), 0);
  this->takeReports();
  const auto& table = this->strip->tableView();
  struct Step {
    const char* what;
    std::uint16_t key;
    // The strip's index after the key. At either end a further key leaves it as it was; the
    // selection does not wrap round.
    std::int64_t selectedAfter;
  };
  // The table's index follows the selection, so keys step from the tab shown.
  this->strip->selectIndex(2);
  const Step steps[] = {{"right", 124, 3}, {"right at the end", 124, 3}, {"left", 123, 2}, {"left", 123, 1},
                        {"left", 123, 0},  {"left at the start", 123, 0}};
  for (const auto& s : steps) {
    table->keyDown(NSEvent::keyDown(s.key));
    EXPECT_EQ(this->strip->oldSelectIndex(), s.selectedAfter) << s.what;
  }
  auto column = table->rectOfColumn(3);
  // A point 2 into the last tab, turned into window coordinates for the mouse event.
  auto point = table->convertPointToView({column.origin.x + 2, 5}, nullptr);
  this->window->sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, point));
  EXPECT_EQ(this->strip->oldSelectIndex(), 3);
  // A click has to move the table's index as well, or the next arrow key would step from the old
  // tab.
  EXPECT_EQ(table->oldSelectIndex(), 3);
}

}  // namespace
