/*
 * Creates and looks up the service's renders, keyed by the native view's pointer, and registers
 * the scene's render sink. The service's manager is fetched through the app manager on each call;
 * when it is null, lookups return null and the render type is left unset.
 */
#include "SettingsServiceClient/VLPSRenderMgr.h"

#include "AppKit/NSView.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSRenderSink.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "ps/IPSRenderMgr.h"

namespace {
constexpr std::int32_t kVideoWindowRenderType = 5;
constexpr std::int32_t kDefaultAspectMode = 2;
}  // namespace

VLPSRenderMgr::VLPSRenderMgr(VLPSScene scene) : VLPSObject(scene) {}

// Takes the sink off the service before sink_ is freed, so the service is not left calling a dead
// object.
VLPSRenderMgr::~VLPSRenderMgr() { unregisterSink(); }

std::shared_ptr<VLPSRenderMgr> VLPSRenderMgr::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->renderMgr();
}

std::shared_ptr<VLPSRenderMgr> VLPSRenderMgr::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->renderMgr();
}

void VLPSRenderMgr::setDefaultVideoWindowRenderType() {
  if (auto* mgr = appMgr()->ipsRenderMgr()) mgr->SetVideoWindowRenderType(kVideoWindowRenderType);
}

ps::IPSRender* VLPSRenderMgr::generateVideoWindowRenderWithView(const std::shared_ptr<NSView>& view) {
  return generateVideoWindowRenderWithView(view, kDefaultAspectMode);
}

ps::IPSRender* VLPSRenderMgr::generateVideoWindowRenderWithView(const std::shared_ptr<NSView>& view,
                                                                std::int32_t aspectMode) {
  if (!view) return nullptr;
  auto* mgr = appMgr()->ipsRenderMgr();
  auto* render = mgr ? mgr->CreateVideoWindowRender(view.get()) : nullptr;
  // Set on the new render at once, so the caller receives it with the aspect mode already applied.
  if (render) render->SetAspectMode(aspectMode);
  return render;
}

ps::IPSRender* VLPSRenderMgr::fetchVideoWindowRenderWithView(const std::shared_ptr<NSView>& view) {
  if (!view) return nullptr;
  auto* mgr = appMgr()->ipsRenderMgr();
  return mgr ? mgr->GetVideoWindowRender(view.get()) : nullptr;
}

// The render type is set here, when the scene reaches the service, rather
// than when the wrapper is made: making a wrapper never sets the service up.
void VLPSRenderMgr::registerSink() {
  // Removing the old sink first lets registerSink be called again without leaving two registered.
  unregisterSink();
  VLPSAddSink(sink_, appMgr()->ipsRenderMgr(), scene());
  setDefaultVideoWindowRenderType();
}

void VLPSRenderMgr::unregisterSink() {
  // The manager is passed as a lambda, so appMgr() is looked up only if the helper asks for it.
  VLPSRemoveSink(sink_, [this] { return appMgr()->ipsRenderMgr(); });
}
