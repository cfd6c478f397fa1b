/*
 * Puts the grid in a window with a delegate that supplies the records and notes the selections,
 * once for each process's copy. A test hands its records to show(), which reloads the grid through
 * the delegate, then clicks, scrolls or sends keys and reads the collection view's items. Test and
 * grid share the same record objects, so a test can start a record's download and then ask the
 * grid to redraw its cell. Where reports matter, earlier events are taken first so that only the
 * last action's reports are compared.
 */
#include "AppKit/NSApplication.h"
#include "AvatarEditorFixture.h"
#include "Starling/VLConstraintMaker.h"
#include "testing/Avatar/AvatarGridDelegate.h"

namespace {

// The grid's reports in the words the cases expect.
template <class Delegate>
std::vector<std::string> reportsOf(Delegate& editor) {
  std::vector<std::string> out;
  for (const auto& e : editor.take())
    out.push_back((e.kind == velt_testing::AvatarGridEvent::Kind::Selected ? "select " : "deselect ") + e.name);
  return out;
}

// A window that keeps the keys it is sent.
class KeyWindow : public NSWindow {
 public:
  using NSWindow::NSWindow;
  // Neither this nor KeySink's keyDown passes the event on, so a key is listed only at the first
  // of the two it reaches.
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};
// A content view that keeps the keys that come up to it.
class KeySink : public NSView {
 public:
  using NSView::NSView;
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};

template <class Copy>
class AvatarElementGridTest : public AvatarEditorTest<Copy> {
 protected:
  using Model = typename Copy::Model;
  using Item = typename Copy::Item;
  // The order matters: the base class installs the stores' catalogue, the key-recording content
  // view goes in before the grid is added to it, and the constraints are laid out last, when the
  // grid has its frame and superview.
  void SetUp() override {
    AvatarEditorTest<Copy>::SetUp();
    window = std::make_shared<KeyWindow>(NSRect{{0, 0}, {496, 400}}, NSWindowStyleMaskTitled);
    window->setContentView(content);
    grid = Copy::ElementView::initWithIconSize({60, 60});
    grid->setDelegate(editor);
    grid->setFrame({{0, 0}, {496, 400}});
    window->contentView()->addSubview(grid);
    window->makeKeyAndOrderFront();
    vl_layoutConstraints(grid);
  }
  // A tab's records as the manager names them: the tab title on each.
  void show(std::vector<std::shared_ptr<Model>> records, const std::string& title = "Skin") {
    for (const auto& r : records) r->setTypeTitle(title);
    editor->records = std::move(records);
    grid->reloadData();
  }
  std::vector<std::shared_ptr<Model>> elements(int category, int count) {
    std::vector<std::shared_ptr<Model>> out;
    for (int i = 0; i < count; ++i) out.push_back(this->element(category, i));
    return out;
  }
  // Null where the cell has not been made yet, as in a long list outside the visible rows; an
  // index past the records throws from at().
  std::shared_ptr<Item> cell(std::size_t i) {
    return std::dynamic_pointer_cast<Item>(grid->collectionView()->contentItems().at(i));
  }
  void click(NSPoint point) { window->sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, point)); }
  // The cell's frame serves as window coordinates because the grid fills the window's content from
  // its origin; this holds only while the list is not scrolled.
  NSPoint pictureOf(std::size_t i) {
    auto f = cell(i)->view()->frame();
    return {f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
  }
  std::vector<std::size_t> selectedCells() {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < grid->collectionView()->contentItems().size(); ++i)
      if (cell(i)->isSelected()) out.push_back(i);
    return out;
  }

  std::shared_ptr<KeySink> content = std::make_shared<KeySink>(NSRect{{0, 0}, {496, 400}});
  std::shared_ptr<KeyWindow> window;
  std::shared_ptr<velt_testing::AvatarGridDelegate<Copy>> editor =
      std::make_shared<velt_testing::AvatarGridDelegate<Copy>>();
  std::shared_ptr<typename Copy::ElementView> grid;
};
TYPED_TEST_SUITE(AvatarElementGridTest, EditorCopies, EditorCopyNames);

TYPED_TEST(AvatarElementGridTest, BuildsAScrollingSelectableGroup) {
  const auto& scroll = *this->grid->scrollView();
  EXPECT_EQ(scroll.frame(), (NSRect{{0, 0}, {496, 400}}));
  EXPECT_EQ(scroll.documentView(), this->grid->collectionView());
  EXPECT_TRUE(scroll.hasVerticalScroller() && scroll.autohidesScrollers());
  EXPECT_EQ(scroll.verticalScrollerControlSize(), NSControlSizeMini);
  EXPECT_FALSE(scroll.automaticallyAdjustsContentInsets());
  EXPECT_FALSE(scroll.drawsBackground());
  EXPECT_TRUE(scroll.focusRingExteriorKAS());
  const auto& grid = *this->grid->collectionView();
  EXPECT_TRUE(grid.isSelectable());
  EXPECT_FALSE(grid.allowsMultipleSelection());
  EXPECT_EQ(grid.focusRingType(), NSFocusRingTypeDefault);
  EXPECT_TRUE(grid.isAccessibilityElement());
  EXPECT_EQ(grid.accessibilityRole(), "AXGroup");
  EXPECT_TRUE(grid.accessibilityRoleDescription().empty());

  // The setting counts when a grid is built, so the check makes a new one after switching it on
  // instead of looking at the one from SetUp.
  NSApplication::shared().setFullKeyboardAccessEnabledForTesting(true);
  EXPECT_EQ(TypeParam::ElementView::initWithIconSize({60, 60})->collectionView()->focusRingType(),
            NSFocusRingTypeExterior);
}

// The first record sizes the cells: age and body effects are larger, anything else the icon size.
TYPED_TEST(AvatarElementGridTest, TheKindOfTabSizesTheCells) {
  using Model = typename TypeParam::Model;
  auto effects = [&](int category) {
    std::vector<std::shared_ptr<Model>> records{Model::itemWithAvatarElementEffect(TypeParam::effectAt(category, 0)),
                                                Model::itemWithAvatarElementEffect(TypeParam::effectAt(category, 1))};
    for (const auto& r : records) r->setEffectCategory(category);  // as the manager sets it
    return records;
  };
  // In each row side times columns comes to 480 of the grid's 496 points: 8 x 60, 4 x 120, 3 x
  // 160. The hair records after the large effects, and the empty list at the end, show that the
  // size goes back to the icon size and does not stick.
  struct Case {
    std::vector<std::shared_ptr<Model>> records;
    double side;
    std::uint64_t columns;
  } cases[] = {{this->elements(kSkin, 3), 60, 8},
               {effects(kAge), 120, 4},
               {effects(kBody), 160, 3},
               {this->elements(kHair, 2), 60, 8},
               {{}, 60, 8}};
  const auto& grid = *this->grid->collectionView();
  for (auto& c : cases) {
    auto count = c.records.size();
    this->show(std::move(c.records));
    EXPECT_EQ(grid.minItemSize(), (NSSize{c.side, c.side}));
    EXPECT_EQ(grid.maxItemSize(), (NSSize{c.side, c.side}));
    EXPECT_EQ(grid.maxNumberOfColumns(), c.columns);
    ASSERT_EQ(grid.contentItems().size(), count);
    if (count) {
      EXPECT_EQ(this->cell(0)->view()->frame().size, (NSSize{c.side, c.side}));
    }
  }
}

TYPED_TEST(AvatarElementGridTest, CellsReadTheirPlaceAndSelectionToScreenReaders) {
  auto records = this->elements(kSkin, 3);
  for (int i = 0; i < 9; ++i) records.push_back(this->element(kHair, i % 3));
  // Set before show(), so the cell is selected as it is made and its label carries the extra word.
  records[0]->setIsSelected(true);
  this->show(records, "Skin");
  ASSERT_EQ(this->grid->collectionView()->contentItems().size(), 12u);
  EXPECT_EQ(this->cell(2)->view()->accessibilityLabel(), "Deep, 3 of 12");
  EXPECT_EQ(this->cell(0)->view()->accessibilityLabel(), "Light, 1 of 12, LN_Accessibility_Selected_165265");
  EXPECT_EQ(this->cell(11)->view()->accessibilityLabel(), ", 12 of 12");  // the unnamed hair style
  EXPECT_EQ(this->grid->collectionView()->accessibilityLabel(), "Skin LN_WB_List_356934");
  // A cell made for the current choice comes up selected.
  EXPECT_EQ(this->selectedCells(), std::vector<std::size_t>{0});
}

// Two picture clicks leave one cell selected; a click between cells keeps it,
// one on a cell's rim selects through the collection view.
TYPED_TEST(AvatarElementGridTest, ClicksKeepOneCellSelected) {
  this->show(this->elements(kSkin, 3));
  // Each cell came on screen deselected, as its record is.
  EXPECT_EQ(reportsOf(*this->editor), (std::vector<std::string>{"deselect Light", "deselect Medium", "deselect Deep"}));
  this->editor->take();
  this->click(this->pictureOf(0));
  this->click(this->pictureOf(1));
  EXPECT_EQ(this->selectedCells(), std::vector<std::size_t>{1});
  // The old cell is deselected before the new one is selected, so an editor that handles the
  // reports in order is not left with two choices at once.
  EXPECT_EQ(reportsOf(*this->editor), (std::vector<std::string>{"select Light", "deselect Light", "select Medium"}));
  EXPECT_FALSE(this->editor->records[0]->isSelected());
  EXPECT_TRUE(this->editor->records[1]->isSelected());

  this->editor->take();
  this->click(this->pictureOf(1));
  EXPECT_EQ(reportsOf(*this->editor), (std::vector<std::string>{"deselect Medium", "select Medium"}));

  this->editor->take();
  auto first = this->cell(0)->view()->frame(), second = this->cell(1)->view()->frame();
  this->click({(first.maxX() + second.minX()) / 2, 30});
  this->click({30, 300});  // below the last row
  EXPECT_TRUE(reportsOf(*this->editor).empty());
  EXPECT_EQ(this->selectedCells(), std::vector<std::size_t>{1});

  // Two points in from the corner is on the cell but off its picture, which starts at 6; the click
  // goes through the collection view and gives the same order of reports.
  this->click({first.minX() + 2, first.minY() + 2});
  EXPECT_EQ(this->selectedCells(), std::vector<std::size_t>{0});
  EXPECT_EQ(reportsOf(*this->editor), (std::vector<std::string>{"deselect Medium", "select Light"}));
}

// A long list makes the cells of the rows that show, and more as they
// scroll into view; the same records again keep their cells, and
// updateAllItems redraws the cells there are.
TYPED_TEST(AvatarElementGridTest, ALongListMakesTheCellsThatShow) {
  std::vector<std::shared_ptr<typename TypeParam::Model>> records;
  for (int i = 0; i < 1000; ++i) records.push_back(this->element(kHair, i % 3));
  this->show(records);
  const auto& grid = *this->grid->collectionView();
  // contentItems has a place for each record and null where no cell exists yet, so the filled
  // places are the cells made.
  auto made = [&] {
    const auto& items = grid.contentItems();
    return std::count_if(items.begin(), items.end(), [](const auto& item) { return item != nullptr; });
  };
  ASSERT_EQ(grid.contentItems().size(), 1000u);
  EXPECT_EQ(made(), 8 * 7) << "eight a row, the seven rows that meet the grid's 400 points";
  // 1000 records at 8 a row are 125 rows of 60, or 7500 points: the full height is there although
  // few cells exist.
  EXPECT_EQ(grid.frame().size.height, 125 * 60);
  EXPECT_EQ(this->cell(53)->view()->accessibilityLabel(), ", 54 of 1000");  // the unnamed hair style
  auto first = this->cell(0);

  this->grid->scrollView()->scrollToPoint({0, 6000});  // rows 100 to 106
  // At 6000 the view spans rows 100 to 106, as 6000 / 60 = 100 and 6400 / 60 is about 106.7. Their
  // 56 cells join the first 56, which are kept, making 112.
  EXPECT_EQ(made(), 2 * 8 * 7);
  ASSERT_TRUE(this->cell(800));
  EXPECT_EQ(this->cell(800)->view()->frame().origin.y, 6000);
  EXPECT_EQ(this->cell(800)->view()->accessibilityLabel(), ", 801 of 1000");

  TypeParam::setMissing(records[801]->elementID());
  records[801]->startDownloadData();
  this->grid->reloadData();
  EXPECT_EQ(this->cell(0), first);
  EXPECT_EQ(made(), 2 * 8 * 7);
  this->grid->updateAllItems();
  EXPECT_TRUE(this->cell(801)->progressIndicator()->isAnimating());
}

TYPED_TEST(AvatarElementGridTest, TabLeavesTheGridForTheWindow) {
  this->show(this->elements(kSkin, 2));
  // Key 48 goes straight to the window and past the content view, while 125 climbs the responder
  // chain and stops at the content view.
  this->grid->collectionView()->keyDown(NSEvent::keyDown(48, 0x20000));
  EXPECT_EQ(this->window->keys, std::vector<std::uint16_t>{48});
  EXPECT_TRUE(this->content->keys.empty());
  this->grid->collectionView()->keyDown(NSEvent::keyDown(125));
  EXPECT_EQ(this->content->keys, std::vector<std::uint16_t>{125}) << "other keys take the responder chain";
  EXPECT_EQ(this->window->keys.size(), 1u);
}

TYPED_TEST(AvatarElementGridTest, RecordsAreRedrawnByIdentityAndADelegateWithoutDataChangesNothing) {
  auto records = this->elements(kSkin, 2);
  this->show(records);
  TypeParam::setMissing(records[1]->elementID());
  records[1]->startDownloadData();
  auto stranger = this->element(kSkin, 1);  // the same record's data, another object
  // The lookup compares objects, not ids: the stranger has the same element id, yet cell 1 is left
  // as it was until the grid is given its own record.
  this->grid->updateItemWithData(stranger);
  EXPECT_FALSE(this->cell(1)->progressIndicator()->isAnimating());
  this->grid->updateItemWithData(records[1]);
  EXPECT_TRUE(this->cell(1)->progressIndicator()->isAnimating());

  // The delegate now has three other records but gives no data, so the reload keeps the old two
  // and their cells, which can still be selected.
  this->editor->answersData = false;
  this->editor->records = this->elements(kHair, 3);
  this->grid->reloadData();
  EXPECT_EQ(this->grid->collectionView()->contentItems().size(), 2u);
  EXPECT_EQ(this->grid->elementDataAry(), records);
  EXPECT_TRUE(this->grid->viewItemShouldSelect(*this->cell(0)));
}

}  // namespace
