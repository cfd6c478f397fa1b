#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/VLDownloadPanelProtocol.h"
#include "Download/VLSyncDownloadMediator.h"
#include "Download/VLSyncDownloadMediatorDelegate.h"
#include "Kestrel/VLAlertPanel.h"

class VLProgressIndicator;
class VLLabel;

// The prompt a feature page shows when its components are missing: Download
// and Cancel, a progress bar while they download, an error line with Try
// Again when that fails. It closes itself on success or cancel and stays
// cached for the next showing.
class VLDownloadPanel : public VLAlertPanel, public VLSyncDownloadMediatorDelegate, public VLDownloadPanelProtocol {
 public:
  static constexpr const char* kDownloadButtonId = "kDownloadDialogueDownloadButtonId";
  static constexpr const char* kCancelButtonId = "kDownloadDialogueCancelButtonId";
  static constexpr const char* kIndicatorId = "kDownloadDialogueIndicatorId";
  static constexpr const char* kErrorLabelId = "kDownloadDialogueErrorLabelId";
  static constexpr NSRect kContentRect{{0, 0}, {560, 171}};

  // Constructs the panel and runs its initialiser.
  template <class Panel = VLDownloadPanel>
  static std::shared_ptr<Panel> create(bool closable, bool miniaturizable) {
    auto panel = std::make_shared<Panel>(kContentRect, closable, miniaturizable, false, false);
    panel->initWithContentRect(kContentRect, panel->styleMask());
    return panel;
  }
  using VLAlertPanel::VLAlertPanel;

  void initWithContentRect(NSRect contentRect, unsigned styleMask) override;

  std::shared_ptr<VLSyncDownloadMediator> mediator();
  VLDownloadStage stage() const { return stage_; }
  double process() const { return process_; }
  bool isFrameCenterUpdated() const { return isFrameCenterUpdated_; }
  const std::optional<std::string>& downloadButtonTitle() const { return downloadButtonTitle_; }

  void setWindowTitle(const std::string& title) { setTitleText(title); }
  void setInfomationText(const std::string& text);
  void setErrorText(const std::string& text);
  void setDownloadButtonTitle(std::optional<std::string> title) { downloadButtonTitle_ = std::move(title); }
  void setDownloadType(VLDownloadType type) { setDownloadTypes({type}); }
  void setDownloadTypes(std::vector<VLDownloadType> types) { mediator()->setDownloadTypes(std::move(types)); }
  const std::vector<VLDownloadType>& downloadTypes() { return mediator()->downloadTypes(); }
  // The one type, or 0 when the panel has several or none.
  VLDownloadType downloadType();

  // VLDownloadPanelProtocol.
  void downloadInWindow(const std::shared_ptr<NSWindow>& window, VLDownloadProgressBlock progress,
                        VLDownloadCompletionBlock completion) override;
  void downloadWithProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion) override;
  void download() override;
  void updateFrameCenter(NSPoint center) override { setFrameCenter(center); }
  // Also what the window's close button and Escape do.
  void close() override;
  std::shared_ptr<NSWindow> presentedInWindow() const override { return presentedInWindow_.lock(); }

  // VLSyncDownloadMediatorDelegate.
  void syncDownloadMediatorUpdateDownloadStage(VLSyncDownloadMediator& mediator, VLDownloadStage stage,
                                               double process) override;
  void syncDownloadMediatorCompleteWithResult(VLSyncDownloadMediator& mediator, VLDownloadResult result,
                                              VLDownloadResultReason reason, NSErrorPtr error,
                                              bool* shouldClear) override;

  void setStage(VLDownloadStage stage);
  void setProcess(double process);
  void updateDownloadStage(VLDownloadStage stage, double process);
  void setupUIForInitial();
  void setupUIForDownloading();
  void setupUIForDownloadFail();
  void showOnWindow(const std::shared_ptr<NSWindow>& window);
  void updatePositionInScreenIfNeeded();
  void closeWindow();
  void onDownloadClicked();

  std::shared_ptr<NSButton> downloadButton() const;
  std::shared_ptr<NSButton> cancelButton() const;
  std::shared_ptr<VLProgressIndicator> indicator() const;
  std::shared_ptr<VLLabel> errorLabel() const;

 private:
  std::shared_ptr<VLSyncDownloadMediator> mediator_;
  VLDownloadStage stage_ = VLDownloadStageNone;
  double process_ = 0;
  bool isFrameCenterUpdated_ = false;
  std::weak_ptr<NSWindow> presentedInWindow_;
  std::optional<std::string> downloadButtonTitle_;
};
