#include "App/SimulatedVAppWebView.h"

#include "Avocet/VLUnifyWebViewInstanceDelegate.h"
#include "Foundation/RecordLimit.h"

namespace {
// What the content process's end reports when a test ends it.
constexpr int kTerminatedByTest = 1;
constexpr const char* kNavigationErrorDomain = "SimulatedVAppWebView";
}  // namespace

SimulatedVAppWebView::SimulatedVAppWebView(std::shared_ptr<VLVAppWebViewConfiguration> configuration)
    : configuration_(std::move(configuration)) {
  view_->setIdentifier("VLVAppUnifyWebView");
}

void SimulatedVAppWebView::loadURLWithRequestHeaders(const std::string& url,
                                                     const std::map<std::string, std::string>& headers) {
  vl_recordBounded(loads_, Load{url, headers});
}

void SimulatedVAppWebView::playNavigationForTesting(Navigation navigation) {
  auto delegate = delegate_.lock();
  if (!delegate) return;
  std::string url = loads_.empty() ? std::string() : loads_.back().url;
  switch (navigation) {
    case Navigation::Start: delegate->unifyWebViewDidStartNavigationWithURL(*this, url); break;
    case Navigation::Finish: delegate->unifyWebViewDidFinishNavigationWithURL(*this, url); break;
    case Navigation::Fail:
      delegate->unifyWebViewDidFailedNavigationWithURL(*this, url, NSError::errorWithDomain(kNavigationErrorDomain, -1));
      break;
    case Navigation::Terminate: delegate->unifyWebViewWebContentProcessDidTerminateWithReason(*this, kTerminatedByTest); break;
  }
}
