#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The Notifications & Sounds tab, registered by the host but hidden, takes
// panel events to the helper, the calling module and the workspace; the
// phone module's posts reach it; the model prints by its short name.
TEST(VeltHostNotificationTest, PanelEventsReachTheHostsServices) {
  VeltHostRun run = runVeltHostScript(
      afterStartUp("register-tab notification\ntabs\n"
                   "event 228 0\nevent 233 no\nevent 222\nevent 240\nphone-event call-queue\nstate notification\n"));
  SCOPED_TRACE(run.output);
  const std::string expected[] = {
      "LN_VUIST_Notifications_A_Sounds_819462  (hidden)\n",
      "> event 228 0\n  event: 228\n  calling module: setIncomingCallNotificationBlockType 1\n",
      "> event 233 no\n  event: 233\n  notification helper: settingReceiveNotifyMsgType 2\n",
      "> event 222\n  event: 222\n> event 240\n",
      "  opened: x-apple.systempreferences:com.apple.preference.notifications?id=",
      "  notification helper: onCallQueueSettingUpdated none\n",
      "    ringtoneResPath: \"\"\n",
  };
  for (const auto& block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}

}  // namespace
