#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "AppKit/NSColor.h"

class VLUnifyWebViewInstanceDelegate;

// A web view of the kit that a page places itself and loads into.
class VLUnifyWebViewInstance {
 public:
  using ScriptCompletion = std::function<void(const std::string& result, bool failed)>;

  virtual ~VLUnifyWebViewInstance() = default;
  virtual void configBackgroundColor(const NSColor& color) = 0;
  virtual void enableDrawsBackground(bool on) = 0;
  virtual void enableBackForwardNavigationGestures(bool on) = 0;
  virtual void configDelegate(std::weak_ptr<VLUnifyWebViewInstanceDelegate> delegate) = 0;
  virtual void loadURLWithRequestHeaders(const std::string& url, const std::map<std::string, std::string>& headers) = 0;
  // A local page, allowed to read the folder.
  virtual void loadFileURL(const std::string& fileURL, const std::string& folderPath) = 0;
  virtual void runJavaScript(const std::string& script, ScriptCompletion completionHandler) = 0;
  virtual std::int64_t webViewInstanceID() const = 0;
  // The address of the page shown now (a script message's sender).
  virtual std::string currentURL() const = 0;
};
