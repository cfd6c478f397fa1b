#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/VLAppWebViewInstance.h"
#include "App/VLVAppWebViewConfiguration.h"
#include "Foundation/NSObject.h"

// The apps platform's web view, headless: it keeps its settings and the
// loads asked of it; a control plays its navigations to the delegate.
class SimulatedVAppWebView : public NSObject, public VLAppWebViewInstance {
 public:
  struct Load {
    std::string url;
    std::map<std::string, std::string> headers;
  };
  enum class Navigation { Start, Finish, Fail, Terminate };

  explicit SimulatedVAppWebView(std::shared_ptr<VLVAppWebViewConfiguration> configuration);

  void enableDrawsBackground(bool on) override { drawsBackground_ = on; }
  void configCustomUserAgent(const std::string& userAgent) override { userAgent_ = userAgent; }
  void configDelegate(std::weak_ptr<VLUnifyWebViewInstanceDelegate> delegate) override {
    delegate_ = std::move(delegate);
  }
  void configBackgroundColor(const NSColor& color) override { backgroundColor_ = color; }
  void loadURLWithRequestHeaders(const std::string& url, const std::map<std::string, std::string>& headers) override;
  bool isHidden() const override { return view_->isHidden(); }
  void setHidden(bool hidden) override { view_->setHidden(hidden); }
  std::shared_ptr<NSView> webView() const override { return view_; }

  const std::shared_ptr<VLVAppWebViewConfiguration>& configuration() const { return configuration_; }
  bool drawsBackground() const { return drawsBackground_; }
  const std::string& userAgent() const { return userAgent_; }
  std::shared_ptr<VLUnifyWebViewInstanceDelegate> delegate() const { return delegate_.lock(); }
  const NSColor& backgroundColor() const { return backgroundColor_; }
  const std::vector<Load>& loads() const { return loads_; }
  // Plays a navigation of the last address loaded (empty before any) to the delegate.
  void playNavigationForTesting(Navigation navigation);

 private:
  std::shared_ptr<VLVAppWebViewConfiguration> configuration_;
  std::shared_ptr<NSView> view_ = std::make_shared<NSView>();
  bool drawsBackground_ = true;
  std::string userAgent_;
  std::weak_ptr<VLUnifyWebViewInstanceDelegate> delegate_;
  NSColor backgroundColor_;
  std::vector<Load> loads_;
};
