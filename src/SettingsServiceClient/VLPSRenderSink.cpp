#include "SettingsServiceClient/VLPSRenderSink.h"

#include "Dispatch/Dispatch.h"
#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSRenderStatusProtocol.h"

// The one callback delivered on the main queue: the preview it resizes is a view.
void VLPSRenderSink::OnRenderFrameSizeChanged(ps::IPSRender*) {
  VLPSScene scene = scene_;
  dispatch_async(dispatch_get_main_queue(), [scene] {
    VLPSPostToContext<VLPSRenderStatusProtocol>(VLPSMgr::sceneContextForScene(scene),
                                                [](auto& t) { t.psRenderFrameSizeChanged(); });
  });
}
