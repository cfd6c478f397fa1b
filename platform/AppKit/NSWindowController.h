#pragma once

#include <memory>
#include <string>

#include "AppKit/NSResponder.h"
#include "AppKit/NSWindow.h"

// Owns a window that it builds on first use: loadWindow, then windowDidLoad.
class NSWindowController : public NSResponder {
 public:
  explicit NSWindowController(std::string windowNibName = {}) : windowNibName_(std::move(windowNibName)) {}
  const std::string& windowNibName() const { return windowNibName_; }

  std::shared_ptr<NSWindow> window();
  bool isWindowLoaded() const { return window_ != nullptr; }
  // Loads the window when needed and brings it front as the key window.
  virtual void showWindow(NSObject* sender);
  virtual void close();

 protected:
  virtual void loadWindow() {}
  virtual void windowDidLoad() {}
  // The controller becomes the window's next responder, as Escape needs.
  void setWindow(std::shared_ptr<NSWindow> window);

 private:
  std::string windowNibName_;
  std::shared_ptr<NSWindow> window_;
  bool loading_ = false;
};
