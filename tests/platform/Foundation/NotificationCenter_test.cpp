/*
 * Checks that NSNotificationCenter delivers a post only to observers whose name and sender match,
 * and that removal takes effect at once, even during a post. The local ints serve only as
 * addresses that identify observers and senders.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Foundation/NSNotificationCenter.h"

TEST(NotificationCenterTest, FiltersByNameAndObjectAndStopsAfterRemoval) {
  NSNotificationCenter center;
  int observerA = 0, observerB = 0, sender = 0, otherSender = 0;
  std::vector<std::string> heard;
  center.addObserver(&observerA, "Changed", nullptr, [&](const NSNotification& n) { heard.push_back("A:" + n.name); });
  center.addObserver(&observerB, "Changed", &sender,
                     [&](const NSNotification& n) { heard.push_back("B:" + n.userInfo.value("key", "")); });

  center.postNotificationName("Changed", &otherSender);
  center.postNotificationName("Changed", &sender, {{"key", "v"}});
  center.postNotificationName("Other", &sender);
  // A named no sender and hears both "Changed" posts; B asked for one sender and hears only the
  // second. Nobody registered for "Other".
  EXPECT_EQ(heard, (std::vector<std::string>{"A:Changed", "A:Changed", "B:v"}));

  heard.clear();
  center.removeObserver(&observerA);
  center.postNotificationName("Changed", &sender, {{"key", "w"}});
  EXPECT_EQ(heard, (std::vector<std::string>{"B:w"}));
}

TEST(NotificationCenterTest, ObserverRemovedDuringPostIsNotCalled) {
  NSNotificationCenter center;
  int first = 0, second = 0, calls = 0;
  center.addObserver(&first, "N", nullptr, [&](const NSNotification&) {
    ++calls;
    center.removeObserver(&second);
    center.removeObserver(&first);  // removing itself mid-post is safe
  });
  // Adding 100 makes a stray call to the removed observer stand out in the total, which must stay
  // at 1 over both posts.
  center.addObserver(&second, "N", nullptr, [&](const NSNotification&) { calls += 100; });
  center.postNotificationName("N");
  center.postNotificationName("N");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(center.observerCount(), 0u);
}
