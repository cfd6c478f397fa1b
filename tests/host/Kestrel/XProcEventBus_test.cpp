#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Kestrel/VLXProcEventNotifications.h"
#include "Kestrel/VLXProcEventPoster.h"
#include "support/TaskEnvironment.h"

namespace {

// The main process's events reach every process as their notifications;
// other calls and unknown events post none.
TEST(XProcEventBusTest, EventsOfTheMainProcessArriveAsTheirNotifications) {
  TaskEnvironment env;
  std::vector<std::pair<std::string, nlohmann::json>> heard;
  int observer = 0;
  NSNotificationCenter::defaultCenter().addObserver(&observer, "", nullptr, [&](const NSNotification& note) {
    if (note.name.rfind("kVLXProcEventNoti", 0) == 0) heard.emplace_back(note.name, note.userInfo);
  });
  VLXProcEventPoster::postFromPT(1050, {{"type", 4}});
  VLXProcEventPoster::postFromPT(1051, {{"type", 5}});
  VLXProcEventPoster::postFromPT(1052, {{"type", 15}});
  VLXProcEventPoster::postFromPT(1053, {{"type", 1}});
  VLXProcEventBus::fromPTBus()->publishCallToPath("xproc-event/1050x", {{"type", 2}});
  VLXProcEventBus::toPTBus()->publishCallToPath("xproc-event/1050", {{"type", 3}});
  env.runUntilIdle();
  NSNotificationCenter::defaultCenter().removeObserver(&observer);
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, nlohmann::json>>{
                       {kVLXProcEventNotiDownloadProgress, {{"type", 4}}},
                       {kVLXProcEventNotiDownloadComplete, {{"type", 5}}},
                       {kVLXProcEventNotiDownloadStateChanged, {{"type", 15}}}}));
}

// A transport that refuses every call.
class RefusingTransport : public VLXProcTransport {
 public:
  bool send(const std::string&, const std::string&, const nlohmann::json&) override { return false; }
};

TEST(XProcEventBusTest, ACallThatCannotBeSentRepliesWithTheBusError) {
  TaskEnvironment env;
  VLXProcEventBus::setTransport(std::make_shared<RefusingTransport>());
  NSErrorPtr error;
  bool replied = false;
  VLXProcEventBus::toPTBus()->publishCallToPath("probe/x", nullptr, [&](const nlohmann::json&, const NSErrorPtr& e) {
    replied = true;
    error = e;
  });
  EXPECT_FALSE(replied);  // later, as every reply
  env.runUntilIdle();
  VLXProcEventBus::setTransport(nullptr);
  ASSERT_TRUE(replied);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->domain(), VLXProcEventBus::kErrorDomain);
  EXPECT_EQ(error->code(), VLXProcEventBus::kErrorNotSent);
}

}  // namespace
