#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSSavePanel.h"

class NSOpenPanel;

inline constexpr long NSModalResponseCancel = 0;
inline constexpr long NSModalResponseOK = 1;

// What a chooser tells its delegate as the user moves through it.
class NSOpenSavePanelDelegate {
 public:
  virtual ~NSOpenSavePanelDelegate() = default;
  virtual void panelDidChangeToDirectoryURL(NSOpenPanel& panel, const std::filesystem::path& url) {
    (void)panel, (void)url;
  }
  virtual void panelSelectionDidChange(NSOpenPanel& panel) { (void)panel; }
};

// An open panel (file or folder chooser). Headless: the test controls play
// the user moving into a folder and pressing OK or Cancel.
class NSOpenPanel : public NSSavePanel {
 public:
  using NSSavePanel::NSSavePanel;
  using Completion = std::function<void(long response)>;

  static std::shared_ptr<NSOpenPanel> openPanel() { return std::make_shared<NSOpenPanel>(); }

  void setDelegate(std::weak_ptr<NSOpenSavePanelDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<NSOpenSavePanelDelegate> delegate() const { return delegate_.lock(); }
  bool allowsMultipleSelection = false;
  bool canChooseFiles = true;
  bool canChooseDirectories = false;
  bool canCreateDirectories = false;
  bool resolvesAliases = true;
  std::string prompt;
  // File extensions or the image type "public.image"; empty allows every file.
  std::vector<std::string> allowedFileTypes;
  // The appearance the panel draws in (setVlAppearance:); empty follows the application.
  std::string vlAppearanceName;
  std::vector<std::filesystem::path> URLs() const { return urls_; }
  // The chosen location; empty when none.
  std::filesystem::path URL() const { return urls_.empty() ? std::filesystem::path() : urls_.front(); }
  void enableOKButton(bool enabled) { okEnabled_ = enabled; }
  bool isOKButtonEnabled() const { return okEnabled_; }

  // As a sheet of the window, or on its own without one.
  void beginSheetModalForWindow(std::shared_ptr<NSWindow> window, Completion completion);
  // Free-standing, without a window.
  void beginWithCompletionHandler(Completion completion) { beginSheetModalForWindow(nullptr, std::move(completion)); }
  bool isRunning() const { return static_cast<bool>(completion_); }
  // The panel's Cancel, pressed by its owner: the completion hears Cancel
  // and the panel leaves the screen.
  void cancel() {
    finish(NSModalResponseCancel);
    orderOut();
  }
  std::shared_ptr<NSWindow> sheetParentForTesting() const { return parent_.lock(); }
  int beginCountForTesting() const { return begins_; }
  // The chooser the user is working, if any (the last one begun and not finished).
  static std::shared_ptr<NSOpenPanel> runningPanelForTesting();

  // Test controls: the user opens a folder (it becomes the selection), then
  // presses OK or Cancel. NO when the panel is not running.
  void moveToDirectoryForTesting(const std::filesystem::path& folder);
  bool pressOKForTesting() { return finish(NSModalResponseOK); }
  bool pressCancelForTesting() { return finish(NSModalResponseCancel); }
  // The user picks these files and presses OK.
  bool chooseFilesForTesting(std::vector<std::filesystem::path> files) {
    if (!isRunning()) return false;
    urls_ = std::move(files);
    return finish(NSModalResponseOK);
  }

 private:
  bool finish(long response);

  std::weak_ptr<NSOpenSavePanelDelegate> delegate_;
  std::vector<std::filesystem::path> urls_;
  bool okEnabled_ = true;
  Completion completion_;
  std::weak_ptr<NSWindow> parent_;
  int begins_ = 0;
};
