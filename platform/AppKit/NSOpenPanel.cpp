/*
 * Runs a file chooser from begin to finish and remembers the last one begun. A stored completion
 * is what marks a panel as running; finishing takes it away, closes the sheet and then calls it.
 */
#include "AppKit/NSOpenPanel.h"

#include <mutex>

namespace {
std::mutex& runningMutex() {
  static std::mutex m;
  return m;
}
std::weak_ptr<NSOpenPanel>& running() {
  // Never deleted, so it stays usable while other statics are destroyed at exit.
  static auto* r = new std::weak_ptr<NSOpenPanel>();
  return *r;
}
}  // namespace

std::shared_ptr<NSOpenPanel> NSOpenPanel::runningPanelForTesting() {
  std::lock_guard lock(runningMutex());
  auto panel = running().lock();
  // Finishing does not clear the remembered pointer, so a finished panel is ruled out here.
  return panel && panel->isRunning() ? panel : nullptr;
}

void NSOpenPanel::beginSheetModalForWindow(std::shared_ptr<NSWindow> window, Completion completion) {
  ++begins_;
  parent_ = window;
  if (window) window->beginSheet(std::static_pointer_cast<NSWindow>(shared_from_this()));
  completion_ = std::move(completion);
  makeKeyAndOrderFront();
  std::lock_guard lock(runningMutex());
  running() = std::static_pointer_cast<NSOpenPanel>(shared_from_this());
}

void NSOpenPanel::moveToDirectoryForTesting(const std::filesystem::path& folder) {
  setDirectoryURL(folder);
  urls_ = {folder};
  if (auto d = delegate()) d->panelDidChangeToDirectoryURL(*this, folder);
  // The delegate is held weakly and looked up again, as the first call may have released it.
  if (auto d = delegate()) d->panelSelectionDidChange(*this);
}

bool NSOpenPanel::finish(long response) {
  if (!completion_) return false;
  // Taken out before the call, so the panel already counts as finished inside the completion,
  // which may begin it again.
  auto completion = std::move(completion_);
  completion_ = nullptr;
  if (auto parent = parent_.lock()) parent->endSheet(this);
  orderOut();  // an ended sheet leaves the screen, and the keyboard
  completion(response);
  return true;
}
