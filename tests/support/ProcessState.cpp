/*
 * Resets process-wide state after each test by way of a GoogleTest listener that is installed
 * once, at the start of the program. The reset goes in a fixed order: finish the queued work, take
 * down the module's objects, finish or drop what that queued, clear the kits, then restore the
 * environment, the load-time bindings and a real clock. The environment it restores is a snapshot
 * taken as the listener goes in.
 */
#include "support/ProcessState.h"
#include "Darwin/Controls.h"
#include "Diagnostic/Controls.h"
#include "Kestrel/VLAuthentication.h"
#include "Kestrel/VLClientV2EventTracker.h"
#include "Kestrel/VLEditAvatarPanel.h"
#include "Kestrel/VLPopoverManager.h"
#include "Kestrel/VLSecurityMgr.h"
#include "Kestrel/VQLanguageForCookie.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "App/AudioHostControls.h"
#include "App/SimulatedHost.h"
#include "App/VappHostControls.h"
#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSColorPanel.h"
#include "AppKit/NSCursor.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSWorkspace.h"
#include "Avocet/Controls.h"
#include "Base/VLSingleton.h"
#include "CoreGraphics/CGWarpMouseCursorPosition.h"
#include "CoreText/CTFontManager.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Curlew/Controls.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Dispatch/Dispatch.h"
#include "Dunlin/Controls.h"
#include "Egret/Controls.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Foundation/NSDateFormatter.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSLocale.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSProcessInfo.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSURL+Volume.h"
#include "Foundation/NSUserDefaults.h"
#include "Helper/VLCreditsPopOutWndHelper.h"
#include "Heron/Controls.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Mach/MachThreads.h"
#include "Merlin/VLLogger.h"
#include "Merlin/VQBundleHelper.h"
#include "Osprey/Controls.h"
#include "Plover/Controls.h"
#include "SettingDialog/EventBridge/VLSettingEventHandleMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/Controls.h"
#include "Starling/VLRouterCenter.h"
#include "SystemConfiguration/SCDynamicStore.h"
#include "Tern/Controls.h"
#include "VLModuleLoad.h"
#include "Wren/VLChatMessenger.h"
#include "Wren/VLOPConfigHelper.h"
#include "Wren/VLThreadDataProvider.h"
#include "ps/Controls.h"

namespace {
// The variables tests and the stand-ins read, as the program started with them.
const char* const kEnvironment[] = {
    "HOME", "TMPDIR", "XDG_RUNTIME_DIR", "VELT_CURLEW_CATALOGUE", "VELT_DEVICE_CATALOGUE", "VELT_RESOURCE_DIR"};

// An unset variable is kept as nullopt, apart from one set to an empty string. The value is
// copied, since the pointer getenv gives may go bad once the variable is set again.
std::map<std::string, std::optional<std::string>> startEnvironment() {
  std::map<std::string, std::optional<std::string>> values;
  for (const char* name : kEnvironment) {
    const char* value = std::getenv(name);
    values[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  return values;
}

// The first call takes the snapshot and later ones return it, so that call has to come before a
// test changes a variable; resetAfterEachTest() makes it.
const std::map<std::string, std::optional<std::string>>& firstEnvironment() {
  static const auto values = startEnvironment();
  return values;
}

// A variable that was unset at the start is removed again, not left empty; one that was set gets
// its old value back over the test's.
void restoreEnvironment() {
  for (const auto& [name, value] : firstEnvironment()) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
}

// GoogleTest reports the end of a test after its fixture is destroyed, so a TaskEnvironment held
// there has already drained the loop and removed its folder.
class ResetAfterEachTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { velt_testing::resetProcessState(); }
};

// From the start of the program, so cases that make no TaskEnvironment are
// reset after as well.
const bool kResetAfterEachTest = (velt_testing::resetAfterEachTest(), true);
}  // namespace

namespace velt_testing {
// The static makes the first call do the work and the rest nothing, so a TaskEnvironment in every
// test still leaves one listener and one reset per test.
void resetAfterEachTest() {
  static const bool installed = [] {
    (void)firstEnvironment();
    // The listener list takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest());
    return true;
  }();
  (void)installed;
}

void resetProcessState() {
  auto& loop = NSRunLoop::mainRunLoop();
  // The calling thread becomes the main loop's thread again, in case a test attached the loop
  // elsewhere.
  loop.attachToCurrentThread();
  // The pool and the service thread go first, so that what they have posted to the main loop by
  // then runs in the drain that follows, before the objects it may use are taken down.
  DispatchWaitForPoolIdle();
  ps_controls::drainServiceThread();
  loop.runUntilIdle();

  // The module first, while the kits it calls on are still as the test left them.
  VLSettingEventHandler::setMainThreadWaitLimitForTesting(TimeDeltaFromSeconds(1.0));
  VLXProcEventBus::setTransport(nullptr);
  VLRouterCenter::shared().resetForTesting();
  VLURLInvocationCenter::shared().resetForTesting();
  // Out of reach first, so nothing released below sets the service up again.
  VLPSMgr::resetForTesting();
  ps_controls::uninstallSimulatedService();
  // Its clean-up takes its sinks off the key-backup service, which a plain release would not.
  VLEncryptIdentifyMgr::releaseInstance();
  VLResetSingletonsForTesting();
  VLCreditsPopOutWndHelper::reset();
  // Taking the objects down can queue work of its own. It is run here, and what is still pending
  // afterwards is dropped so that it cannot run in the next test.
  DispatchWaitForPoolIdle();
  loop.runUntilIdle();
  loop.discardPendingForTesting();

  VLXProcEventBus::toPTBus()->resetForTesting();
  VLXProcEventBus::fromPTBus()->resetForTesting();
  app_controls::resetSimulatedHost();
  app_controls::uninstallVappPlatform();
  avocet_controls::reset();
  ps_controls::resetForTesting();
  heron_controls::reset();
  curlew_controls::reset();
  CAudioPanelDataModel::GetInstance()->resetForTesting();
  dunlin_controls::reset();
  egret_controls::reset();
  osprey_controls::reset();
  osprey_controls::resetAec();
  app_controls::clearAudioHostRecords();
  device_catalogue::reset();
  tern_controls::reset();
  starling_controls::reset();
  NSColorPanel::resetForTesting();
  VLPopoverManager::resetForTesting();
  // nullopt takes away the directory a test put in place, and the same goes for the date below.
  NSSetHomeDirectoryForTesting(std::nullopt);
  NSFileManager::clearWriteRefusalsForTesting();
  NSSetDateForTesting(std::nullopt);
  plover_controls::reset();
  wren_controls::resetThreads();
  wren_controls::resetMessenger();
  wren_controls::resetOPConfig();
  coretext_controls::reset();
  NSLocale::resetForTesting();
  NSProcessInfo::resetForTesting();
  VQBundleHelper::resetForTesting();
  VLLogger::resetForTesting();
  VLAuthentication::sharedInstance().resetForTesting();
  VLSecurityMgr::sharedInstance()->resetForTesting();
  VQSetLanguageForCookieForTesting("");
  diagnostic_controls::reset();
  VLEditAvatarPanel::resetForTesting();
  VLClientV2EventTracker::resetForTesting();
  darwin_controls::reset();
  mach_controls::reset();
  sc_controls::reset();
  NSURLClearVolumeAnswersForTesting();
  NSWorkspace::sharedWorkspace().clearRecordsForTesting();
  NSUserDefaults::resetForTesting();
  NSApplication::shared().setVoiceOverRunningForTesting(false);
  NSCursor::resetCurrentForTesting();
  NSApplication::shared().setFullKeyboardAccessEnabledForTesting(false);
  NSApplication::shared().resetActivationsForTesting();
  NSScreen::resetForTesting();
  NSAccessibilityResetNotificationsForTesting();
  CGResetWarpsForTesting();
  restoreEnvironment();

  // The load-time bindings, as the library's initializer made them.
  VLModuleRunLoads();
  // TaskEnvironment puts a real clock back itself; this covers tests that set a clock on the loop
  // without one.
  loop.setClock(std::make_shared<RealClock>());
}
}  // namespace velt_testing
