/*
 * Creates and looks up the scene's root canvases through the service's canvas manager, which is
 * fetched anew on every call, and answers null when there is none.
 */
#include "SettingsServiceClient/VLPSCanvasMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSCanvasMgr.h"

ps::IPSCanvas* VLPSCanvasMgr::generateRootCanvasWithRect(NSRect rect) {
  auto* mgr = appMgr()->ipsCanvasMgr();
  return mgr ? mgr->CreateRootCanvas(PSRectFromNSRect(rect)) : nullptr;
}

ps::IPSCanvas* VLPSCanvasMgr::fetchRootCanvasWithHandler(void* handle) {
  auto* mgr = appMgr()->ipsCanvasMgr();
  return mgr ? mgr->GetRootCanvas(handle) : nullptr;
}
