/*
 * Makes a fixed set of calls from a second thread and expects the process to die with a message
 * naming the call, then repeats each call on the main thread and expects it to return. The entry
 * name serves as the trace label and also as the start of the expected death message, so it must
 * match the text the check prints. Without VELT_THREAD_CHECKS the test is skipped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "Download/Panel/VLDownloadPanelMgr.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Foundation/NSRunLoop.h"
#include "Setting/Wizard/VLWizardResultViewController.h"
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralTab.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "SettingDialog/SettingItemProtocol/Share/VLShareSettingItemController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "support/TaskEnvironment.h"

namespace {
struct Entry {
  const char* name;
  std::function<void()> call;
};

const Entry kEntries[] = {
    {"syncTabs", [] { VLSettingTabRegisterCenter::shared()->syncTabs(); }},
    {"close", [] { VLSettingMgr::shared()->close(); }},
    {"setTrail", [] { VLSettingGeneralTab::shared()->setTrail(3, false); }},
    {"runUntilIdle", [] { NSRunLoop::mainRunLoop().runUntilIdle(); }},
    {"isVoicemailEncryptionEnable", [] { VLEncryptIdentifyMgr::shared()->isVoicemailEncryptionEnable(); }},
    {"backupDialogue", [] { VLDownloadPanelMgr::shared()->backupDialogue(VLDownloadDialogueTypeVirtualBackground); }},
    {"DunlinAdvanceMode", [] { std::make_shared<VLShareSettingItemController>()->DunlinAdvanceMode(); }},
    {"create", [] { VLWizardResultViewController::create(); }},
};
}  // namespace

TEST(MainThreadChecksTest, MainThreadEntriesAbortWhenCalledFromAnotherThread) {
#if !defined(VELT_THREAD_CHECKS)
  GTEST_SKIP() << "main-thread checks are on in the sanitizer build";
#else
  // The threadsafe style starts the test binary again for a death test, so the child also repeats
  // the main-thread calls of earlier entries before it reaches its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const auto& entry : kEntries) {
    SCOPED_TRACE(entry.name);
    // The join keeps the child alive until the call has run; a call that returns normally lets the
    // statement finish, which fails the expectation.
    EXPECT_DEATH(
        {
          TaskEnvironment env;
          (void)VLSettingMgr::shared();  // made on the main thread, as the host does
          std::thread(entry.call).join();
        },
        std::string(entry.name) + ": called off the main thread");
    // On the main thread the same call is fine.
    TaskEnvironment env;
    entry.call();
  }
#endif
}
