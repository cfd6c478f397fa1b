#include "VeltHostHooks.h"

#include <cstdint>

#include "AppKit/NSWindow.h"
#include "SettingDialog/VLSettingMgr.h"
#include "SettingDialog/VLSettingSideBarTableView.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLUnsharablePanel.h"
#include "VeltSettingAudioShareHook.h"
#include "VeltSettingComponentHook.h"
#include "VeltSettingDescribeHook.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEncryptKeyPanelHook.h"
#include "VeltSettingEncryptOutlineHook.h"
#include "VeltSettingServiceHook.h"
#include "VeltSettingTabsHook.h"

namespace {
int clickSideBarRow(long row) {
  auto mgr = VLSettingMgr::shared();
  if (!mgr->isWindowLoadedAndVisible()) return 0;
  auto table = mgr->leftTableView();
  if (row < 0 || row >= table->numberOfRows()) return 0;
  table->selectRowIndexes(row, false);
  return 1;
}

int pressKey(int keyCode) {
  auto mgr = VLSettingMgr::shared();
  if (!mgr->isWindowLoadedAndVisible() || keyCode < 0 || keyCode > 0xFFFF) return 0;
  // A dialog in the window's alert slot has the keyboard.
  auto slot = mgr->panel()->alertViewWindow();
  (slot && slot->isVisible() ? slot : mgr->window())->sendKeyDown(static_cast<std::uint16_t>(keyCode));
  return 1;
}

const VeltHostHooks kHooks = {VeltSettingDescribe,
                              clickSideBarRow,
                              pressKey,
                              VeltSettingServiceRequest,
                              VeltSettingEncryptOutlineRequest,
                              VeltSettingEncryptKeyPanelRequest,
                              VeltSettingTabsRequest,
                              VeltSettingEffectsRequest,
                              VeltSettingComponentRequest,
                              VeltSettingAudioShareRequest};
}  // namespace

extern "C" const VeltHostHooks* VeltHostGetHooks() { return &kHooks; }
