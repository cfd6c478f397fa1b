/*
 * Connects the ready page to the service's render status events. The traits register the page with
 * the router and take it off again, and each event is handed to the main queue, where it is logged
 * and the loading veil is hidden.
 */
#include "Avatar/Realistic/VLSTRealisticAvatarReadyViewController.h"

#include "Avatar/Realistic/VLRAEventHook.h"
#include "Avatar/Realistic/VLRAReadyViewControllerBase+UI.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLRouterCenter.h"

template class VLRAReadyViewControllerBase<VLSTRealisticAvatarReadyViewControllerTraits>;

void VLSTRealisticAvatarReadyViewControllerTraits::registerForPreviewReady(
    const std::shared_ptr<VLPSRenderStatusProtocol>& page) {
  // The helper's event sender limits the registration to the events posted with that object, which
  // keeps other scenes' reports away from the page.
  VLRouterCenter::shared().registerTartget<VLPSRenderStatusProtocol>(
      page, VLSTRealisticAvatarHelper::shared()->eventSender());
}

// A raw pointer is enough here, so the call also works from a destructor, where no shared pointer
// to the page can be made any more.
void VLSTRealisticAvatarReadyViewControllerTraits::unregisterFromPreviewReady(const VLPSRenderStatusProtocol* page) {
  VLRouterCenter::shared().unregisterTartget<VLPSRenderStatusProtocol>(page);
}

void VLSTRealisticAvatarReadyViewController::psRenderFrameSizeChanged() {
  // The page comes in as the lambda's argument; capturing it instead would carry a bare pointer
  // across the hand-over.
  VLRADeliverOnMain<VLPSRenderStatusProtocol>(
      *this, [](VLSTRealisticAvatarReadyViewController& page) { page.previewFrameSizeChanged(); });
}

// Runs for each report without asking whether the veil is still up, so hidePreviewLoading() has to
// bear repeated calls.
void VLSTRealisticAvatarReadyViewController::previewFrameSizeChanged() {
  VLLogger::getLogger()->ts_infoLog(kFrameSizeLog, "VeltSetting",
                                    "-[VLSTRealisticAvatarReadyViewController psRenderFrameSizeChanged]", __LINE__);
  hidePreviewLoading();
}
