#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Base/VLDownloadPanelProtocol.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Starling/VLRouterCenter.h"

// Test doubles of the on-demand downloads: a service whose components are
// installed except the chosen ones, and prompt panels that record what
// asked them and complete when the test says.
namespace download_doubles {

class Ondemand : public VLOndemandProtocol {
 public:
  bool isInstalledForType(VLDownloadType type) override { return !missing.count(type); }
  void setInstalled(VLDownloadType type, bool installed) {
    if (installed)
      missing.erase(type);
    else
      missing.insert(type);
  }
  std::set<VLDownloadType> missing;
};

class Panel : public VLDownloadPanelProtocol {
 public:
  explicit Panel(VLDownloadDialogueType kind) : kind(kind) {}
  void downloadInWindow(const std::shared_ptr<NSWindow>& window, VLDownloadProgressBlock progress,
                        VLDownloadCompletionBlock completion) override {
    (void)progress;
    ++requests;
    parent = window;
    inWindow = true;
    pending = std::move(completion);
  }
  void downloadWithProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion) override {
    (void)progress;
    ++requests;
    parent.reset();
    inWindow = false;
    pending = std::move(completion);
  }
  void download() override {}
  void updateFrameCenter(NSPoint center) override { (void)center; }
  void close() override { ++closes; }
  std::shared_ptr<NSWindow> presentedInWindow() const override { return parent.lock(); }

  // The download ends with each result in turn (0 then 1: a failure, then
  // Try Again succeeds); the blocks stay attached, as the real panel's do.
  void finish(std::vector<VLDownloadResult> results) {
    auto completion = pending;
    for (auto result : results)
      if (completion) completion(result, nullptr);
  }

  VLDownloadDialogueType kind;
  int requests = 0;
  int closes = 0;
  bool inWindow = false;
  std::weak_ptr<NSWindow> parent;
  VLDownloadCompletionBlock pending;
};

class Panels : public VLDownloadViewMgrProtocol {
 public:
  std::shared_ptr<VLDownloadPanelProtocol> dialogueForType(VLDownloadDialogueType kind) override {
    asked.push_back(kind);
    return panel(kind);
  }
  void closeDialogueForDownloadType(VLDownloadType type, const std::shared_ptr<NSWindow>& inWindow) override {
    (void)type, (void)inWindow;
  }
  void closeDialogueForType(VLDownloadDialogueType kind) override { (void)kind; }
  std::shared_ptr<Panel> panel(VLDownloadDialogueType kind) {
    auto& made = panels[kind];
    if (!made) made = std::make_shared<Panel>(kind);
    return made;
  }

  std::vector<VLDownloadDialogueType> asked;
  std::map<VLDownloadDialogueType, std::shared_ptr<Panel>> panels;
};

struct Installed {
  std::shared_ptr<Ondemand> ondemand = std::make_shared<Ondemand>();
  std::shared_ptr<Panels> panels = std::make_shared<Panels>();
};

// Puts both doubles in the router in place of the real singletons.
inline Installed install() {
  Installed doubles;
  auto& router = VLRouterCenter::shared();
  router.registerSingletonForProtocol<VLOndemandProtocol>(doubles.ondemand);
  router.registerSingletonForProtocol<VLDownloadViewMgrProtocol>(doubles.panels);
  return doubles;
}

}  // namespace download_doubles
