#pragma once

#include <map>
#include <memory>

#include "Base/VLDownloadViewMgrProtocol.h"
#include "Download/Panel/VLDownloadPanel.h"
#include "Foundation/NSObject.h"

// Builds one prompt panel per kind on first request and keeps it for the
// life of the process. Main thread only.
class VLDownloadPanelMgr : public NSObject, public VLDownloadViewMgrProtocol {
 public:
  static std::shared_ptr<VLDownloadPanelMgr> shared();
  // Binds the class to VLDownloadViewMgrProtocol.
  static void load();

  std::shared_ptr<VLDownloadPanelProtocol> dialogueForType(VLDownloadDialogueType kind) override;
  void closeDialogueForDownloadType(VLDownloadType type, const std::shared_ptr<NSWindow>& inWindow) override;
  void closeDialogueForType(VLDownloadDialogueType kind) override;

  // The kept panel of a kind, or nil.
  std::shared_ptr<VLDownloadPanel> backupDialogue(VLDownloadDialogueType kind) const;
  static std::shared_ptr<VLDownloadPanel> newDialogueForType(VLDownloadDialogueType kind);

 private:
  std::map<VLDownloadDialogueType, std::shared_ptr<VLDownloadPanel>> backupDialogue_;
};
