#pragma once

#include <cstdint>
#include <memory>

#include "App/VLMTForceUpdateProtocol.h"
#include "Avatar/Realistic/VLRAReadyViewControllerBase.h"
#include "Avatar/Realistic/VLRAReadyViewControllerDelegate.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewController.h"

// The meeting window tells the meeting router's targets that the preview
// picture was redrawn; without a meeting router nothing registers.
struct VLRAReadyViewControllerTraits {
  using Delegate = VLRAReadyViewControllerDelegate;
  using Preview = VLVideoPreviewController;
  using Signal = VLMTForceUpdateProtocol;
  static void registerForPreviewReady(const std::shared_ptr<VLMTForceUpdateProtocol>& page);
  static void unregisterFromPreviewReady(const VLMTForceUpdateProtocol* page);
};

// The meeting process's ready step.
class VLRAReadyViewController : public VLRAReadyViewControllerBase<VLRAReadyViewControllerTraits> {
 public:
  // The meeting window's bit for "the preview picture was redrawn".
  static constexpr std::uint64_t kPreviewRedrawnFlag = 0x200000;
  // Only that bit counts; the host posts on the main thread.
  void forceUpdateVideo(std::uint64_t flags, const std::shared_ptr<NSObject>& user) override;
};

extern template class VLRAReadyViewControllerBase<VLRAReadyViewControllerTraits>;
