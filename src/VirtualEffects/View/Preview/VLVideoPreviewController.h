#pragma once

#include <memory>

#include "VirtualEffects/View/Preview/VLVEVideoPreviewBackend.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewControllerCore.h"

extern template class VLVideoPreviewControllerCore<VLVEVideoPreviewBackend>;

// The meeting process's camera preview, over the conference of the session
// it started with. The realistic-avatar screens embed plain ones.
class VLVideoPreviewController : public VLVideoPreviewControllerCore<VLVEVideoPreviewBackend> {
 public:
  // The session whose video interface holds the preview; nil while idle.
  const std::shared_ptr<VLConfSession>& confSession() const { return previewBackend().confSession(); }
  void setConfSession(std::shared_ptr<VLConfSession> session) { previewBackend().setConfSession(std::move(session)); }
};
