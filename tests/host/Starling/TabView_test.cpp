/*
 * Drives a tab strip through a fake data source and delegate, then a proxy that delays calls on
 * behalf of an owner it does not keep alive. The strip pulls its items from the data source, and a
 * selection change goes back to the delegate with a cause. The proxy case runs on the simulated
 * clock of TaskEnvironment, so delays pass only when the test moves time forward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Foundation/NSRunLoop.h"
#include "Starling/PVLTabView.h"
#include "Starling/VLWeakProxy.h"
#include "support/TaskEnvironment.h"

namespace {
// One object plays both roles: items feeds the view, and causes logs the selections it reports.
// veto counts only while implementsWillSelect is true, because the view first asks whether the
// delegate answers that question.
struct Strip : PVLTabViewDataSource, PVLTabViewDelegate, NSObject {
  std::vector<std::shared_ptr<PVLTabItem>> items;
  std::vector<std::int64_t> causes;
  bool veto = false, implementsWillSelect = false;
  std::vector<std::shared_ptr<PVLTabItem>> allTabItems(PVLTabView&) override { return items; }
  void aTabDidSelect(PVLTabView&, std::int64_t cause) override { causes.push_back(cause); }
  bool respondsToATabWillSelect() const override { return implementsWillSelect; }
  bool aTabWillSelect(PVLTabView&, std::int64_t, std::int64_t, std::int64_t) override { return !veto; }
};

std::shared_ptr<PVLTabItem> item(const char* title, std::int64_t tag) {
  auto made = PVLTabItem::plainItemWithTitle(title);
  made->setTag(tag);
  return made;
}
}  // namespace

TEST(TabViewTest, OnlyAUsersClickReportsCauseTwo) {
  auto strip = std::make_shared<Strip>();
  strip->items = {item("Video", 5), item("Appearance", 6), item("Backgrounds", 1)};
  auto view = PVLTabView::make({}, 12, "left", "right", std::nullopt, 0, nullptr, strip);
  view->setDelegate(strip);
  EXPECT_EQ(view->items().size(), 3u);  // loaded on first use
  view->setSelectedIndex(2);
  EXPECT_TRUE(view->clickTabAtIndex(1));
  EXPECT_FALSE(view->clickTabAtIndex(3));
  // Setting the index from code reported 0 and the click on tab 1 reported the user cause. The
  // click on 3 is past the last index, 2, so it reported nothing.
  EXPECT_EQ(strip->causes, (std::vector<std::int64_t>{0, PVLTabView::kCauseUserClick}));
  EXPECT_EQ(view->selectedIndex(), 1);
  // A delegate that refuses keeps the strip as it is.
  strip->implementsWillSelect = strip->veto = true;
  EXPECT_FALSE(view->clickTabAtIndex(0));
  EXPECT_EQ(view->selectedIndex(), 1);
}

TEST(TabViewTest, ReloadsKeepOrSetTheSelection) {
  auto strip = std::make_shared<Strip>();
  strip->items = {item("Video", 5), item("Appearance", 6), item("Backgrounds", 1)};
  auto view = PVLTabView::make({}, 12, "left", "right", std::nullopt, 0, nullptr, strip);
  view->setDelegate(strip);
  view->setSelectedIndex(2);
  // Two items remain, so the selected index 2 no longer exists and the reload brings it down to 1.
  strip->items.pop_back();
  view->reload();  // kept within the new items
  EXPECT_EQ(view->selectedIndex(), 1);
  view->reloadWithSelectedIndex(0);
  EXPECT_EQ(view->selectedIndex(), 0);
  // The single entry is from setSelectedIndex(2) above.
  EXPECT_EQ(strip->causes.size(), 1u);  // reloads tell no one
  auto notice = item("", 2);
  notice->disabledWithLinkWithTitle("", "not here", "Learn more", "https://example.test/a");
  EXPECT_TRUE(notice->isDisabledNotice());
  EXPECT_EQ(notice->linkURL(), "https://example.test/a");
  EXPECT_EQ(notice->tag(), 2);
}

// The proxy is one object per owner: a cancel reaches the earlier request,
// and a perform due after its owner went does nothing.
TEST(WeakProxyTest, CancelReachesTheEarlierRequestAndAGoneOwnerGetsNothing) {
  TaskEnvironment env;
  auto owner = std::make_shared<NSObject>();
  auto proxy = std::make_shared<VLWeakProxy>(owner);
  int runs = 0;
  // Each request is due after 0.1 but is cancelled 0.05 later by the next round. Only the fifth
  // survives, with 0.05 still to go, and the step of 0.1 after the loop runs it once.
  for (int i = 0; i < 5; ++i) {
    proxy->cancelPreviousPerformRequests("settle");
    proxy->performAfterDelay("settle", 0.1, [&] { ++runs; });
    env.fastForwardBySeconds(0.05);
  }
  env.fastForwardBySeconds(0.1);
  EXPECT_EQ(runs, 1);
  proxy->performAfterDelay("settle", 0.1, [&] { ++runs; });
  owner.reset();
  env.fastForwardBySeconds(0.2);
  EXPECT_EQ(runs, 1);
  proxy->performAfterDelay("settle", 0.1, [&] { ++runs; });
  proxy.reset();  // going away cancels
  // Whatever the last request left on the main run loop must be gone together with the proxy.
  EXPECT_EQ(NSRunLoop::mainRunLoop().pendingTimerCount(), 0u);
}
