/*
 * Gathers the module's registrations into one function, so they run in the order written here
 * rather than in the unspecified order of initializers spread over source files. A constructor
 * function calls it while the library is being loaded, before dlopen returns to the host.
 */
#include "VLModuleLoad.h"

#include "Download/Panel/VLDownloadPanelMgr.h"
#include "Download/VLDownloadMgr.h"
#include "Download/VLDownloadXProcMainAdapter.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticAdapter.h"
#include "Setting/Audio/VLAudioSettingMgr.h"
#include "Setting/Profile/Menu/VLProfileMenuController.h"
#include "SettingDialog/EventBridge/VLVUISettingMgr.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Theme/VLThemeMgr.h"
#include "VirtualEffects/Adapter/VLSTVideoEffectsSinkAdapter.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgr.h"
#include "VirtualEffects/View/VLVideoSettingMgr.h"

void VLModuleRunLoads() {
  // The settings service's effect callbacks find their adapter before any
  // of its sinks exists.
  VLSTVideoEffectsSinkAdapter::load();
  // Classes first, then categories, as the runtime loads them.
  VLSettingMgr::load();
  // A table entry without a load function is skipped. The entry is passed to its own function, so
  // one function can serve several pages.
  for (const auto& page : VLSettingPages())
    if (page.load) page.load(page);
  VLVUISettingMgr::load();
  VLAudioSettingMgr::load();
  VLProfileMenuController::load();
  VLDownloadXProcMainAdapter::load();
  VLThemeMgr::load();
  VLDownloadMgr::load();
  VLDownloadPanelMgr::load();
  VLVirtualEffectsMgr::load();
  VLSTVirtualEffectsMgr::load();
  VLVideoSettingMgr::load();
  VLNetworkDiagnosticAdapter::load();

  VLSettingMgr::loadRouterable();
  VLThemeMgr::loadRouterable();
}

// The library's one load-time initializer.
__attribute__((constructor)) static void VLModuleLoadAtLibraryLoad() { VLModuleRunLoads(); }
