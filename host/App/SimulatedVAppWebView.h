#pragma once

#include <map>
#include <memory>
#include <string>

#include "App/VLAppWebViewInstance.h"
#include "App/VLVAppWebViewConfiguration.h"
#include "Avocet/VLSimulatedUnifyWebView.h"

// The apps platform's web view: the kit's headless web view (which keeps
// its settings and the loads asked of it) behind the platform's interface,
// with a user agent of its own; a control plays its navigations to the
// delegate.
class SimulatedVAppWebView : public VLSimulatedUnifyWebView, public VLAppWebViewInstance {
 public:
  enum class Navigation { Start, Finish, Fail, Terminate };

  explicit SimulatedVAppWebView(std::shared_ptr<VLVAppWebViewConfiguration> configuration);

  // Both interfaces' calls land on the kit's web view.
  void enableDrawsBackground(bool on) override { VLSimulatedUnifyWebView::enableDrawsBackground(on); }
  void configCustomUserAgent(const std::string& userAgent) override { userAgent_ = userAgent; }
  void configDelegate(std::weak_ptr<VLUnifyWebViewInstanceDelegate> delegate) override {
    VLSimulatedUnifyWebView::configDelegate(std::move(delegate));
  }
  void configBackgroundColor(const NSColor& color) override { VLSimulatedUnifyWebView::configBackgroundColor(color); }
  void loadURLWithRequestHeaders(const std::string& url, const std::map<std::string, std::string>& headers) override {
    VLSimulatedUnifyWebView::loadURLWithRequestHeaders(url, headers);
  }
  bool isHidden() const override { return getContainerView()->isHidden(); }
  void setHidden(bool hidden) override { getContainerView()->setHidden(hidden); }
  std::shared_ptr<NSView> webView() const override { return getContainerView(); }

  const std::shared_ptr<VLVAppWebViewConfiguration>& configuration() const { return configuration_; }
  const std::string& userAgent() const { return userAgent_; }
  // The platform's delegate.
  std::shared_ptr<VLUnifyWebViewInstanceDelegate> delegate() const { return instanceDelegate(); }
  // Plays a navigation of the last address loaded (empty before any) to the delegate.
  void playNavigationForTesting(Navigation navigation);

 private:
  std::shared_ptr<VLVAppWebViewConfiguration> configuration_;
  std::string userAgent_;
};
