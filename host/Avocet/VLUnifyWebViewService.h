#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "AppKit/NSView.h"
#include "Avocet/VLSimulatedUnifyWebView.h"
#include "Avocet/VLUnifyWebViewConfiguration.h"
#include "Avocet/VLUnifyWebViewInstance.h"
#include "Avocet/VLUnifyWebViewProtocol.h"
#include "Foundation/NSObject.h"

// The kit's web-view service: makes web views of both kinds from
// configurations and releases them. Main thread.
class VLUnifyWebViewService : public NSObject {
 public:
  using LayoutBlock = std::function<void(const std::shared_ptr<NSView>& webView)>;

  static std::shared_ptr<VLUnifyWebViewService> shareInstance();

  // A web view a page drives by navigations; nil when none can be made.
  std::shared_ptr<VLUnifyWebViewProtocol> createUnifyWebView(
      std::shared_ptr<VLUnifyWebViewConfiguration> configuration);
  // A web view the layout block places (run at once with its view); nil
  // when none can be made.
  std::shared_ptr<VLUnifyWebViewInstance> createUnifyWebView(std::shared_ptr<VLUnifyWebViewConfiguration> configuration,
                                                             LayoutBlock layoutBlock);
  void destroyUnifyWebView(const std::shared_ptr<VLUnifyWebViewProtocol>& webView);
  void destroyWebView(const std::shared_ptr<VLUnifyWebViewInstance>& webView);

  // The live web views, oldest first; how many were made and destroyed.
  const std::vector<std::shared_ptr<VLSimulatedUnifyWebView>>& webViewsForTesting() const { return webViews_; }
  // The newest live one, nil when there is none.
  std::shared_ptr<VLSimulatedUnifyWebView> newestWebViewForTesting() const {
    return webViews_.empty() ? nullptr : webViews_.back();
  }
  int createdCountForTesting() const { return created_; }
  int destroyedCountForTesting() const { return destroyed_; }
  // While set, the create calls answer nil.
  void setCreateFailsForTesting(bool fails) { createFails_ = fails; }
  void resetForTesting();

 private:
  std::shared_ptr<VLSimulatedUnifyWebView> make(std::shared_ptr<VLUnifyWebViewConfiguration> configuration);
  void destroy(const void* webView);

  std::vector<std::shared_ptr<VLSimulatedUnifyWebView>> webViews_;
  int created_ = 0;
  int destroyed_ = 0;
  std::int64_t nextInstanceID_ = 1;
  bool createFails_ = false;
};
