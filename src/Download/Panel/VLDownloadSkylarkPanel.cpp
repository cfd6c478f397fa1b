#include "Download/Panel/VLDownloadSkylarkPanel.h"

#include "Starling/VLUtil.h"

void VLDownloadSkylarkPanel::initWithContentRect(NSRect contentRect, unsigned styleMask) {
  VLDownloadPanel::initWithContentRect(contentRect, styleMask);
  setDownloadType(VLDownloadTypeSkylark);
  setWindowTitle(localizedString("Share an iPhone/iPad screen"));
  setInfomationText(localizedString("A plugin is required to share an iPhone/iPad screen."));
}

void VLDownloadSkylarkPanel::syncDownloadMediatorCompleteWithResult(VLSyncDownloadMediator& mediator,
                                                                    VLDownloadResult result,
                                                                    VLDownloadResultReason reason, NSErrorPtr error,
                                                                    bool* shouldClear) {
  VLDownloadPanel::syncDownloadMediatorCompleteWithResult(mediator, result, reason, error, shouldClear);
  if (result != VLDownloadResultFailed) return;
  setErrorText(localizedString(reason == VLDownloadResultReasonNoURLOrVersion
                                   ? "LN_Get_URL_failed_354219"
                                   : "LN_SkyLark_Download_Failed_Tip_327833"));
}
