#pragma once

#include <filesystem>
#include <string>

#include "AppKit/NSPanel.h"

// A file panel: its message line and the folder it shows. Headless: the
// panel's own new-folder control does nothing unless a subclass takes it.
class NSSavePanel : public NSPanel {
 public:
  NSSavePanel() : NSPanel(NSMakeRect(0, 0, 640, 420), NSWindowStyleMaskTitled | NSWindowStyleMaskResizable) {}

  const std::string& message() const { return message_; }
  virtual void setMessage(std::string message) { message_ = std::move(message); }
  const std::filesystem::path& directoryURL() const { return directory_; }
  void setDirectoryURL(std::filesystem::path directory) { directory_ = std::move(directory); }
  // Action of the panel's new-folder control.
  virtual void newFolder() {}

 private:
  std::string message_;
  std::filesystem::path directory_;
};
