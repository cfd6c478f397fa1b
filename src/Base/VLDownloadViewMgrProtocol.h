#pragma once

#include <memory>

#include "AppKit/NSWindow.h"
#include "Base/VLDownloadPanelProtocol.h"

// The download prompt panels' manager (router singleton): one panel per
// kind, kept for the life of the process.
class VLDownloadViewMgrProtocol {
 public:
  virtual ~VLDownloadViewMgrProtocol() = default;
  virtual std::shared_ptr<VLDownloadPanelProtocol> dialogueForType(VLDownloadDialogueType kind) = 0;
  // Closes every kept panel for the component type shown in the window; a
  // nil window means the panels that are not sheets.
  virtual void closeDialogueForDownloadType(VLDownloadType type, const std::shared_ptr<NSWindow>& inWindow) = 0;
  virtual void closeDialogueForType(VLDownloadDialogueType kind) = 0;
};
