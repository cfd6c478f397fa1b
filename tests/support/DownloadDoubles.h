#pragma once

#include <map>
#include <memory>
#include <set>

#include "Helper/VLDownloadPanelProtocol.h"
#include "Helper/VLDownloadViewMgrProtocol.h"
#include "Helper/VLOndemandProtocol.h"

// Stand-ins of the component downloads for feature tests: components made
// missing by type, and prompt panels that keep their window and completion
// until the test ends them with a result.
namespace download_doubles {

// Answers NO for the component types a test makes missing.
class Ondemand : public VLOndemandProtocol {
 public:
  std::set<VLDownloadType> missing;
  bool isInstalledForType(VLDownloadType type) override { return missing.count(type) == 0; }
};

// Prompt panels that keep their kind, window and completion; the test ends them.
class Prompt : public VLDownloadPanelProtocol {
 public:
  void downloadInWindow(const std::shared_ptr<NSWindow>& window, VLDownloadProgressBlock,
                        VLDownloadCompletionBlock completion) override {
    ++shown;
    window_ = window;
    completion_ = std::move(completion);
  }
  void downloadWithProgress(VLDownloadProgressBlock, VLDownloadCompletionBlock) override {}
  void download() override {}
  void updateFrameCenter(NSPoint) override {}
  void close() override {}
  std::shared_ptr<NSWindow> presentedInWindow() const override { return window_; }
  void complete(VLDownloadResult result) {
    auto completion = std::move(completion_);
    if (completion) completion(result, nullptr);
  }
  int shown = 0;
  std::shared_ptr<NSWindow> window_;
  VLDownloadCompletionBlock completion_;
};
class Prompts : public VLDownloadViewMgrProtocol {
 public:
  std::shared_ptr<VLDownloadPanelProtocol> dialogueForType(VLDownloadDialogueType kind) override {
    auto& prompt = prompts[kind];
    if (!prompt) prompt = std::make_shared<Prompt>();
    return prompt;
  }
  void closeDialogueForDownloadType(VLDownloadType, const std::shared_ptr<NSWindow>&) override {}
  void closeDialogueForType(VLDownloadDialogueType) override {}
  std::map<VLDownloadDialogueType, std::shared_ptr<Prompt>> prompts;
};

}  // namespace download_doubles
