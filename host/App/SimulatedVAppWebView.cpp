/*
 * Builds the headless web view with the platform's configuration and lets a test report navigation
 * events by hand. An event goes straight to the configured delegate, carrying the last loaded
 * address where the callback takes one, and the view's loads are left unchanged.
 */
#include "App/SimulatedVAppWebView.h"

#include "Avocet/VLUnifyWebViewInstanceDelegate.h"

namespace {
// What the content process's end reports when a test ends it.
constexpr int kTerminatedByTest = 1;
constexpr const char* kNavigationErrorDomain = "SimulatedVAppWebView";
// The platform's web views have no instance id of the kit's.
constexpr std::int64_t kNoInstanceID = 0;
}  // namespace

// The base class is initialised first and gets a copy of the pointer, so moving the parameter into
// the member afterwards is fine.
SimulatedVAppWebView::SimulatedVAppWebView(std::shared_ptr<VLVAppWebViewConfiguration> configuration)
    : VLSimulatedUnifyWebView(configuration, kNoInstanceID), configuration_(std::move(configuration)) {
  getContainerView()->setIdentifier("VLVAppUnifyWebView");
}

void SimulatedVAppWebView::playNavigationForTesting(Navigation navigation) {
  auto delegate = instanceDelegate();
  // Without a living delegate the event is dropped.
  if (!delegate) return;
  std::string url = loads().empty() ? std::string() : loads().back().url;
  switch (navigation) {
    case Navigation::Start:
      delegate->unifyWebViewDidStartNavigationWithURL(*this, url);
      break;
    case Navigation::Finish:
      delegate->unifyWebViewDidFinishNavigationWithURL(*this, url);
      break;
    case Navigation::Fail:
      delegate->unifyWebViewDidFailedNavigationWithURL(*this, url,
                                                       NSError::errorWithDomain(kNavigationErrorDomain, -1));
      break;
    case Navigation::Terminate:
      delegate->unifyWebViewWebContentProcessDidTerminateWithReason(*this, kTerminatedByTest);
      break;
  }
}
