#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Helper/VLDownloadPanelProtocol.h"
#include "Helper/VLDownloadViewMgrProtocol.h"
#include "Helper/VLOndemandProtocol.h"
#include "Starling/VLRouterCenter.h"

// Components a test makes missing; every other one is installed.
class OndemandDouble : public VLOndemandProtocol {
 public:
  bool isInstalledForType(VLDownloadType type) override { return missing.count(type) == 0; }
  std::set<VLDownloadType> missing;
};

// A prompt panel that keeps its completion; the test ends it with each result in turn.
class PromptDouble : public VLDownloadPanelProtocol {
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
  // A failed download keeps the completion attached (Try Again calls it again).
  void complete(VLDownloadResult result) {
    if (completion_) completion_(result, nullptr);
  }
  int shown = 0;
  std::shared_ptr<NSWindow> window_;
  VLDownloadCompletionBlock completion_;
};

class PromptsDouble : public VLDownloadViewMgrProtocol {
 public:
  std::shared_ptr<VLDownloadPanelProtocol> dialogueForType(VLDownloadDialogueType kind) override {
    auto& prompt = prompts[kind];
    if (!prompt) prompt = std::make_shared<PromptDouble>();
    return prompt;
  }
  void closeDialogueForDownloadType(VLDownloadType, const std::shared_ptr<NSWindow>&) override {}
  void closeDialogueForType(VLDownloadDialogueType) override {}
  std::map<VLDownloadDialogueType, std::shared_ptr<PromptDouble>> prompts;
};

// Both doubles, registered with the router.
struct DownloadDoubles {
  DownloadDoubles() {
    VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(ondemand);
    VLRouterCenter::shared().registerSingletonForProtocol<VLDownloadViewMgrProtocol>(prompts);
  }
  std::shared_ptr<OndemandDouble> ondemand = std::make_shared<OndemandDouble>();
  std::shared_ptr<PromptsDouble> prompts = std::make_shared<PromptsDouble>();
};
