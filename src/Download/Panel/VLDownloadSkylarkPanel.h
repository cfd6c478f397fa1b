#pragma once

#include "Download/Panel/VLDownloadPanel.h"

// The screen-sharing plug-in's prompt, which words its failure by reason.
class VLDownloadSkylarkPanel : public VLDownloadPanel {
 public:
  using VLDownloadPanel::VLDownloadPanel;
  void initWithContentRect(NSRect contentRect, unsigned styleMask) override;
  void syncDownloadMediatorCompleteWithResult(VLSyncDownloadMediator& mediator, VLDownloadResult result,
                                              VLDownloadResultReason reason, NSErrorPtr error,
                                              bool* shouldClear) override;
};
