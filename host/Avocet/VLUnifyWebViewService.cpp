/*
 * Makes simulated web views and holds a reference to each until it is destroyed or the service is
 * reset. Both creation overloads go through make and both destroy calls through destroy, so the
 * two interfaces share one list and one set of counters.
 */
#include "Avocet/VLUnifyWebViewService.h"

#include <algorithm>

#include "Foundation/VLKitShared.h"

std::shared_ptr<VLUnifyWebViewService> VLUnifyWebViewService::shareInstance() {
  return VLKitShared<VLUnifyWebViewService>();
}

std::shared_ptr<VLSimulatedUnifyWebView> VLUnifyWebViewService::make(
    std::shared_ptr<VLUnifyWebViewConfiguration> configuration) {
  // Failure uses up no instance id and counts nothing.
  if (createFails_) return nullptr;
  auto webView = std::make_shared<VLSimulatedUnifyWebView>(std::move(configuration), nextInstanceID_++);
  webViews_.push_back(webView);
  ++created_;
  return webView;
}

std::shared_ptr<VLUnifyWebViewProtocol> VLUnifyWebViewService::createUnifyWebView(
    std::shared_ptr<VLUnifyWebViewConfiguration> configuration) {
  return make(std::move(configuration));
}

std::shared_ptr<VLUnifyWebViewInstance> VLUnifyWebViewService::createUnifyWebView(
    std::shared_ptr<VLUnifyWebViewConfiguration> configuration, LayoutBlock layoutBlock) {
  auto webView = make(std::move(configuration));
  if (webView && layoutBlock) layoutBlock(webView->getContainerView());
  return webView;
}

void VLUnifyWebViewService::destroy(const void* webView) {
  auto it = std::find_if(webViews_.begin(), webViews_.end(), [&](const auto& made) {
    // The two interface bases sit at different addresses in one object, so the untyped pointer is
    // compared with both.
    return static_cast<const VLUnifyWebViewProtocol*>(made.get()) == webView ||
           static_cast<const VLUnifyWebViewInstance*>(made.get()) == webView;
  });
  // Null, an unknown view or a second destroy ends here, so destroyed_ counts a view once.
  if (it == webViews_.end()) return;
  (*it)->markDestroyed();
  if (auto container = (*it)->getContainerView(); container && container->superview()) container->removeFromSuperview();
  webViews_.erase(it);
  ++destroyed_;
}

void VLUnifyWebViewService::destroyUnifyWebView(const std::shared_ptr<VLUnifyWebViewProtocol>& webView) {
  destroy(webView.get());
}

void VLUnifyWebViewService::destroyWebView(const std::shared_ptr<VLUnifyWebViewInstance>& webView) {
  destroy(webView.get());
}

void VLUnifyWebViewService::resetForTesting() {
  webViews_.clear();
  created_ = destroyed_ = 0;
  // Numbering restarts, so a view kept from before the reset may share its id with a new one.
  nextInstanceID_ = 1;
  createFails_ = false;
}
