#pragma once

#include <map>
#include <memory>
#include <string>

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"

class VLUnifyWebViewInstanceDelegate;

// A web view of the apps platform, as the pages hosting one drive it.
class VLAppWebViewInstance {
 public:
  virtual ~VLAppWebViewInstance() = default;
  virtual void enableDrawsBackground(bool on) = 0;
  virtual void configCustomUserAgent(const std::string& userAgent) = 0;
  virtual void configDelegate(std::weak_ptr<VLUnifyWebViewInstanceDelegate> delegate) = 0;
  virtual void configBackgroundColor(const NSColor& color) = 0;
  virtual void loadURLWithRequestHeaders(const std::string& url, const std::map<std::string, std::string>& headers) = 0;
  virtual bool isHidden() const = 0;
  virtual void setHidden(bool hidden) = 0;
  // The view it draws in.
  virtual std::shared_ptr<NSView> webView() const = 0;
};
