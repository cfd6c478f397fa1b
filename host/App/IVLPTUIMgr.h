#pragma once

#include <memory>

class NSWindow;

// Router singleton of the main application's user interface: the window
// that prompts and alerts attach to.
class IVLPTUIMgr {
 public:
  virtual ~IVLPTUIMgr() = default;
  virtual std::shared_ptr<NSWindow> responsibleWindow() = 0;
  // Tells the user a downloaded font is ready.
  virtual void showFontDownloadSucceedToast() {}
  // Whether the chat user interface has loaded.
  virtual bool isChatUILoaded() { return false; }
};
