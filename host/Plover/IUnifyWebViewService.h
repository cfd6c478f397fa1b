#pragma once

#include <string>

#include "Plover/CStringT.h"

namespace Bsk {

// What a new web-view window shows. The service owns every other setting of
// its windows.
struct UnifyWebViewWindowConfig {
  std::string url;
  std::string title;
  int contentWidth = 0;
  int contentHeight = 0;
};

class IUnifyWebViewInstance {
 public:
  virtual ~IUnifyWebViewInstance() = default;
  virtual CStringT<char> GetWindowId() = 0;
};

// Events of one window's web view. The service calls them on the main thread.
class IUnifyWebViewInstSink {
 public:
  virtual ~IUnifyWebViewInstSink() = default;
  virtual void OnInstanceCreated(IUnifyWebViewInstance* instance) { (void)instance; }
  // The window is going away (closed by the user or by CloseWindow).
  virtual void OnInstanceClosed(IUnifyWebViewInstance* instance) { (void)instance; }
};

class IUnifyWebView {
 public:
  virtual ~IUnifyWebView() = default;
  virtual void SetCookie(const char* name, const char* value, const char* domain, const char* path, bool secure,
                         bool httpOnly) = 0;
};

class IUnifyWebViewWindow : public IUnifyWebViewInstance {
 public:
  virtual void BringToFront() = 0;
  virtual void RegisterInstSink(IUnifyWebViewInstSink* sink) = 0;
  virtual void UnregisterInstSink(IUnifyWebViewInstSink* sink) = 0;
  virtual IUnifyWebView* GetWebView() = 0;
};

class IUnifyWebViewService {
 public:
  virtual ~IUnifyWebViewService() = default;
  // Opens a window; its id goes to windowId. NO when no window was made.
  virtual bool CreateWebViewWindow(const UnifyWebViewWindowConfig& config, CStringT<char>& windowId) = 0;
  // The open window of that id, or none.
  virtual IUnifyWebViewWindow* FindWindow(const CStringT<char>& windowId) = 0;
  virtual void CloseWindow(const CStringT<char>& windowId) = 0;
};

// The host's unified web-view service; none when the host has not loaded it.
IUnifyWebViewService* GetUnifyWebViewService();

}  // namespace Bsk
