/*
 * Fills one constant table of C function pointers with thin adapters onto the module's managers.
 * The adapters fetch a shared manager only when called, so obtaining the table creates none of
 * them. They also translate at the boundary: null strings, JSON text and int flags on the way in,
 * and bool results as 1 or 0 on the way out.
 */
#include "VeltSettingEntry.h"

#include <nlohmann/json.hpp>

#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Foundation/NSJSONSerialization.h"
#include "Setting/Audio/VLSettingAudioShareMgr.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingDialog/Window/VLSettingModule.h"
#include "Theme/VLMTTheme.h"
#include "Theme/VLThemeMgr.h"

namespace {
void initModule() { VLSettingModule::initModule(); }
void startUp() { VLSettingMgr::shared()->startUp(); }
void showWithTabID(long tabID) { VLSettingMgr::shared()->showWithTabID(tabID); }
// A null deeplink becomes an empty string, since a std::string must not be built from a null
// pointer.
void showWithTabIDDeeplink(long tabID, const char* deeplinkID) {
  VLSettingMgr::shared()->showWithTabID(tabID, deeplinkID ? deeplinkID : "");
}

// The context stays a JSON null, not an empty object, unless the text parses to an object. The
// text "[1]", for example, parses but is an array, so it is dropped.
void showSettingWithType(int type, const char* contextJSON) {
  nlohmann::json context;
  if (contextJSON)
    if (auto parsed = NSJSONSerialization::JSONObjectWithData(contextJSON, nullptr); parsed && parsed->is_object())
      context = std::move(*parsed);
  VLSettingMgr::shared()->showSettingWithType(type, context);
}

void close() { VLSettingMgr::shared()->close(); }

void lockThemeWithName(unsigned themeName) { VLMTTheme::lockThemeWithName(themeName); }
void unlockTheme() { VLMTTheme::unlockTheme(); }
void applyUserAppearance(long appearance) { VLThemeMgr::shared()->applyUserAppearance(appearance); }

// Any non-zero isLoadForEscrow counts as true.
void e2eeStart(int reason, int flag, int isLoadForEscrow) {
  VLEncryptIdentifyMgr::shared()->loadBundleAndInitKBService(reason, flag, isLoadForEscrow != 0);
}
int e2eeConfig(int reason, int flag) { return VLEncryptIdentifyMgr::shared()->configKBService(reason, flag); }
void e2eeVoicemailChanged() { VLEncryptIdentifyMgr::shared()->onVoicemailEncryptionChanged(); }
void e2eeEscrowEnabled() { VLEncryptIdentifyMgr::shared()->onEscrowServiceEnabled(); }

long installAudioDevice() { return static_cast<long>(VLSettingAudioShareMgr::shared()->installAudioDevice()); }
int isAudioDeviceInstalled() { return VLSettingAudioShareMgr::shared()->isAudioDeviceInstalled() ? 1 : 0; }
int isCoreAudioRunning() { return VLSettingAudioShareMgr::shared()->isCoreAudioRunning() ? 1 : 0; }
int isCoreAudioJustKilled() { return VLSettingAudioShareMgr::shared()->isCoreAudioJustKilled() ? 1 : 0; }

// The values are matched to the struct's fields by position alone. Several neighbours share a
// signature, such as initModule and startUp, so swapping two of them still compiles and calls the
// wrong function. Keep this order equal to the header's.
const VeltSettingEntryPoints kEntryPoints = {kVeltSettingEntryVersion,
                                             initModule,
                                             startUp,
                                             showWithTabID,
                                             showWithTabIDDeeplink,
                                             showSettingWithType,
                                             close,
                                             lockThemeWithName,
                                             unlockTheme,
                                             applyUserAppearance,
                                             e2eeStart,
                                             e2eeConfig,
                                             e2eeVoicemailChanged,
                                             e2eeEscrowEnabled,
                                             installAudioDevice,
                                             isAudioDeviceInstalled,
                                             isCoreAudioRunning,
                                             isCoreAudioJustKilled};
}  // namespace

// C linkage keeps the name unmangled for the lookup by name. The table is static, so the caller
// must not free it and may use it only while the library stays loaded.
extern "C" const VeltSettingEntryPoints* VeltSettingGetEntryPoints() { return &kEntryPoints; }
