/*
 * Works the create-background flow of one effects page and reports what it shows as plain records.
 * Actions go through the page's own buttons or the simulated web view's navigation hook, and are
 * refused when the control they need is not offered. The AI image page is looked up afresh on each
 * call through the page's create controller, so no pointer to it is kept here between calls.
 */
#include "testing/Effects/CreateBackgroundTestApi.h"

#include "App/SimulatedVAppWebView.h"
#include "VirtualEffects/View/VLVECreateBackgroundContainerVC.h"

namespace velt_testing {

namespace {

// Null in three cases alike: no AI page, a page that has no web view yet, and a web view that is
// not the simulated kind.
std::shared_ptr<SimulatedVAppWebView> webViewOf(const std::shared_ptr<VLAIImageWebViewController>& ai) {
  return ai ? std::dynamic_pointer_cast<SimulatedVAppWebView>(ai->vAppWebView()) : nullptr;
}

}  // namespace

EffectsSearchEntries CreateBackgroundTestApi::searchEntries() {
  // Collect first: the entries, types and highlighted ID below are read from what the page holds
  // after this call.
  page_->collectSearchables();
  EffectsSearchEntries out;
  for (const auto& [key, entry] : page_->searchables())
    out.entries.push_back({key, entry->stringToMatch, entry->tabItemType, entry->toBottom});
  out.types = page_->searchableTypes();
  out.highlighted = page_->highlightedSearchID();
  return out;
}

std::shared_ptr<VLAIImageWebViewController> CreateBackgroundTestApi::aiController() const {
  // Without a parent the create controller counts as not in the page, even if it still holds a web
  // view controller.
  if (!page_->createVC()->parentViewController()) return nullptr;
  return std::dynamic_pointer_cast<VLAIImageWebViewController>(page_->createVC()->webViewController());
}

Result<> CreateBackgroundTestApi::pressBack() {
  if (!page_->isCreateBackgroundFlowShown()) return Result<>::refused("the flow is not shown");
  page_->createVC()->backButton()->performClick();
  return Result<>::done();
}

Result<> CreateBackgroundTestApi::refreshAiPage() {
  auto ai = aiController();
  // A hidden error view means the user has no refresh button to press, so the click is refused
  // rather than forced.
  if (!ai || ai->errorView()->isHidden()) return Result<>::refused("no refresh offered");
  ai->errorView()->refreshButton()->performClick();
  return Result<>::done();
}

Result<> CreateBackgroundTestApi::navigate(AIImageNavigation kind) {
  auto web = webViewOf(aiController());
  if (!web) return Result<>::refused("no web view");
  using Nav = SimulatedVAppWebView::Navigation;
  switch (kind) {
    case AIImageNavigation::Start:
      web->playNavigationForTesting(Nav::Start);
      break;
    case AIImageNavigation::Finish:
      web->playNavigationForTesting(Nav::Finish);
      break;
    case AIImageNavigation::Fail:
      web->playNavigationForTesting(Nav::Fail);
      break;
    case AIImageNavigation::Terminate:
      web->playNavigationForTesting(Nav::Terminate);
      break;
  }
  return Result<>::done();
}

CreateBackgroundState CreateBackgroundTestApi::aiPage() const {
  CreateBackgroundState out{page_->isCreateBackgroundFlowShown(), std::nullopt};
  auto ai = aiController();
  // The flow flag is still reported when there is no AI page; only aiPage stays nullopt.
  if (!ai) return out;
  auto web = webViewOf(ai);
  AIImagePage shown;
  // The order decides: a visible error wins whatever the indicator does, and a stopped indicator
  // then means shown. Only while it animates does the web view matter: error hidden, indicator
  // animating and no web view gives "waiting", with a web view "loading".
  shown.state = !ai->errorView()->isHidden()          ? "failed"
                : !ai->loadIndicator()->isAnimating() ? "shown"
                : web                                 ? "loading"
                                                      : "waiting";
  shown.appId = ai->appId();
  shown.appType = ai->appType();
  shown.fires = ai->appIdFireCount();
  shown.webView = web != nullptr;
  shown.webViewHidden = web && web->isHidden();
  shown.error = ai->errorView()->isHidden() ? std::string() : ai->errorView()->infoText();
  if (web)
    for (const auto& load : web->loads()) {
      AIImageLoad seen{load.url, {}};
      for (const auto& [name, value] : load.headers) seen.headers.push_back(name);
      shown.loads.push_back(std::move(seen));
    }
  out.aiPage = std::move(shown);
  return out;
}

}  // namespace velt_testing
