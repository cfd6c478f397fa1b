/*
 * Ties the meeting process's ready step to the meeting router: the page is put among the router's
 * targets, and a redraw signal then lifts its veil. Both calls do nothing when no router is found.
 */
#include "Avatar/Realistic/VLRAReadyViewController.h"

#include "App/IVLMTRouterCenter.h"
#include "Avatar/Realistic/VLRAReadyViewControllerBase+UI.h"
#include "Starling/VLRouterCenter.h"

template class VLRAReadyViewControllerBase<VLRAReadyViewControllerTraits>;

void VLRAReadyViewControllerTraits::registerForPreviewReady(const std::shared_ptr<VLMTForceUpdateProtocol>& page) {
  if (auto router = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>()) router->registerTartget(page);
}

void VLRAReadyViewControllerTraits::unregisterFromPreviewReady(const VLMTForceUpdateProtocol* page) {
  if (auto router = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>()) router->unregisterTartget(page);
}

void VLRAReadyViewController::forceUpdateVideo(std::uint64_t flags, const std::shared_ptr<NSObject>&) {
  // A bit test, since flags may be combined: 0x200001 lifts the veil, 0x100000 leaves it.
  if (flags & kPreviewRedrawnFlag) hidePreviewLoading();
}
