#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSWindow.h"

namespace {
using Log = std::vector<std::string>;

// An item noting its appear calls as "<item> appears", "appeared",
// "disappears", "disappeared"; a hook may act from the first call.
class Probe : public NSCollectionViewItem {
 public:
  void viewWillAppear() override { note("appears", &onWillAppear); }
  void viewDidAppear() override { note("appeared", &onDidAppear); }
  void viewWillDisappear() override { note("disappears"); }
  void viewDidDisappear() override { note("disappeared"); }
  Log* log = nullptr;
  std::function<void()> onWillAppear, onDidAppear;

 private:
  void note(const char* what, std::function<void()>* hook = nullptr) {
    if (log) log->push_back(std::to_string(indexPath().item) + " " + what);
    if (hook && *hook) std::exchange(*hook, nullptr)();
  }
};

// One section of items 300 x 40, a row each, 10 apart: a 100-point clip shows two.
struct Rows : NSCollectionViewDataSource, NSCollectionViewDelegateFlowLayout {
  std::int64_t count = 6;
  Log log;
  std::function<void(Probe&)> made;
  std::int64_t collectionViewNumberOfItemsInSection(NSCollectionView&, std::int64_t) override { return count; }
  std::shared_ptr<NSCollectionViewItem> collectionViewItemForRepresentedObjectAtIndexPath(
      NSCollectionView& view, const NSIndexPath& at) override {
    auto item = view.makeItemWithIdentifier<Probe>("row", at);
    item->log = &log;
    if (made) made(*item);
    return item;
  }
  std::optional<NSSize> collectionViewLayoutSizeForItemAtIndexPath(NSCollectionView&, NSCollectionViewFlowLayout&,
                                                                   const NSIndexPath&) override {
    return NSSize{300, 40};
  }
};

struct Fixture {
  std::shared_ptr<NSWindow> window = NSWindow::make({{0, 0}, {320, 100}}, NSWindowStyleMaskTitled);
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<NSScrollView> scroll = std::make_shared<NSScrollView>(NSRect{{0, 0}, {320, 100}});
  std::shared_ptr<NSCollectionView> list = std::make_shared<NSCollectionView>(NSRect{{0, 0}, {320, 100}});
  Fixture() {
    auto layout = std::make_shared<NSCollectionViewFlowLayout>();
    layout->setMinimumLineSpacing(10);
    list->setCollectionViewLayout(layout);
    list->setDataSource(rows);
    list->setFlowDelegate(rows);
    scroll->setDocumentView(list);
    window->contentView()->addSubview(scroll);
  }
  void scrollTo(double y) { scroll->scrollClipViewToPoint(scroll->contentView(), {0, y}); }
  // What was told since the last take.
  Log take() { return std::exchange(rows->log, {}); }
};

Log entered(std::initializer_list<int> items) {
  Log out;
  for (int i : items) out.insert(out.end(), {std::to_string(i) + " appears", std::to_string(i) + " appeared"});
  return out;
}
Log left(std::initializer_list<int> items) {
  Log out;
  for (int i : items) out.insert(out.end(), {std::to_string(i) + " disappears", std::to_string(i) + " disappeared"});
  return out;
}
Log operator+(Log a, const Log& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
}  // namespace

// Each entry of an item's view into a shown list and each exit is told once:
// scrolled in and out, reloaded (an exit and an entry), the window hidden or
// closed, the list taken out of its window.
TEST(CollectionAppearanceTest, EachEntryAndExitOfAShownListIsToldOnce) {
  Fixture f;
  f.list->reloadData();
  EXPECT_EQ(f.take(), Log{});  // made in a window not shown
  ASSERT_TRUE(f.list->itemAtIndexPath({0, 1}));
  struct Step {
    const char* name;
    std::function<void()> act;
    Log told;
  } steps[] = {
      {"window shown", [&] { f.window->makeKeyAndOrderFront(); }, entered({0, 1})},
      {"shown again", [&] { f.window->orderFront(); }, {}},
      {"scrolled by a row", [&] { f.scrollTo(50); }, left({0}) + entered({2})},
      {"reloaded", [&] { f.list->reloadData(); }, left({2, 1}) + entered({1, 2})},
      {"one reloaded",
       [&] {
         f.list->reloadItemsAtIndexPaths({{0, 2}});
       },
       left({2}) + entered({2})},
      {"reloaded shorter",
       [&] {
         f.rows->count = 2;
         f.list->reloadData();
       },
       left({2, 1}) + entered({0, 1})},
      {"window hidden", [&] { f.window->orderOut(); }, left({0, 1})},
      {"reloaded hidden", [&] { f.list->reloadData(); }, {}},
      {"window minimised and restored",
       [&] {
         f.window->orderFront();
         f.window->miniaturize();
         f.window->deminiaturize();
       },
       entered({0, 1}) + left({0, 1}) + entered({0, 1})},
      {"list taken out", [&] { f.scroll->removeFromSuperview(); }, left({0, 1})},
      {"list put back", [&] { f.window->contentView()->addSubview(f.scroll); }, entered({0, 1})},
      {"window closed", [&] { f.window->close(); }, left({0, 1})},
  };
  for (auto& step : steps) {
    step.act();
    EXPECT_EQ(f.take(), step.told) << step.name;
  }
  for (const auto& item : f.list->visibleItems()) EXPECT_FALSE(item->hasAppeared());
}

// An item may reload or scroll the list from its call: each item still hears
// every entry and exit once, and what then shows has appeared.
TEST(CollectionAppearanceTest, AnItemMayReloadOrScrollTheListFromItsCall) {
  Fixture f;
  f.window->makeKeyAndOrderFront();
  bool reloaded = false;
  f.rows->made = [&](Probe& item) {
    if (item.indexPath().item == 0 && !reloaded)
      item.onWillAppear = [&] {
        reloaded = true;
        f.list->reloadData();
      };
  };
  f.list->reloadData();
  // Item 0 left before its entry was done: that entry has no did-appear.
  EXPECT_EQ(f.take(), Log{"0 appears"} + left({0}) + entered({0, 1}));

  f.rows->made = [&](Probe& item) {
    if (item.indexPath().item == 1) item.onDidAppear = [&] { f.scrollTo(100); };
  };
  f.list->reloadItemsAtIndexPaths({{0, 1}});
  EXPECT_EQ(f.take(), left({1}) + entered({1}) + left({0, 1}) + entered({2, 3}));
  ASSERT_EQ(f.list->visibleItems().size(), 2u);
  for (const auto& item : f.list->visibleItems()) EXPECT_TRUE(item->hasAppeared());
}

// The array-content form tells its items alike.
TEST(CollectionAppearanceTest, TheContentFormTellsItsItemsAlike) {
  class Grid : public NSCollectionView {
   public:
    using NSCollectionView::NSCollectionView;
    std::shared_ptr<NSCollectionViewItem> newItemForRepresentedObject(const std::shared_ptr<NSObject>&) override {
      auto item = std::make_shared<Probe>();
      item->log = &log;
      return item;
    }
    Log log;
  };
  auto window = NSWindow::make({{0, 0}, {320, 100}}, NSWindowStyleMaskTitled);
  auto grid = std::make_shared<Grid>(NSRect{{0, 0}, {320, 100}});
  grid->setMinItemSize({100, 50});
  window->contentView()->addSubview(grid);
  std::vector<std::shared_ptr<NSObject>> objects;
  for (int i = 0; i < 3; ++i) objects.push_back(std::make_shared<NSObject>());
  grid->setContent(objects);
  EXPECT_EQ(std::exchange(grid->log, {}), Log{});
  window->makeKeyAndOrderFront();
  EXPECT_EQ(std::exchange(grid->log, {}), entered({0, 1, 2}));
  grid->setContent({objects[0], objects[1]});
  EXPECT_EQ(std::exchange(grid->log, {}), left({2}));
  window->orderOut();
  EXPECT_EQ(std::exchange(grid->log, {}), left({0, 1}));
}
