// Developer-hook operations on the effects page's search entries and its
// create-background flow: "effects-search" lists the entries the page
// offers now, "effects-back" presses the flow's back arrow, "ai-page"
// describes the AI image page, "ai-refresh" presses its refresh button and
// "web-nav" plays a navigation of its web view.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "App/SimulatedVAppWebView.h"
#include "Kestrel/VLAlertPanel.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEffectsSectionOps.h"
#include "VirtualEffects/View/VLAIImageWebViewController.h"
#include "VirtualEffects/View/VLVECreateBackgroundContainerVC.h"

namespace {

nlohmann::json search(VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
  auto page = VeltSettingShownEffectsPage(m);
  if (!page) return {{"error", "no effects page"}};
  page->collectSearchables();
  nlohmann::json entries = nlohmann::json::array();
  for (const auto& [key, entry] : page->searchables())
    entries.push_back({{"key", key}, {"text", entry->stringToMatch}, {"tab", entry->tabItemType}, {"toBottom", entry->toBottom}});
  return {{"entries", entries}, {"types", page->searchableTypes()}, {"highlighted", page->highlightedSearchID()}};
}

std::shared_ptr<VLAIImageWebViewController> aiPage(VLVirtualEffectsPage& page) {
  if (!page.createVC()->parentViewController()) return nullptr;
  return std::dynamic_pointer_cast<VLAIImageWebViewController>(page.createVC()->webViewController());
}

nlohmann::json describeAI(VLVirtualEffectsPage& page) {
  auto ai = aiPage(page);
  if (!ai) return {{"flow", page.isCreateBackgroundFlowShown()}, {"aiPage", nullptr}};
  const auto& web = std::dynamic_pointer_cast<SimulatedVAppWebView>(ai->vAppWebView());
  std::string state = !ai->errorView()->isHidden()       ? "failed"
                      : !ai->loadIndicator()->isAnimating() ? "shown"
                      : web                              ? "loading"
                                                         : "waiting";
  nlohmann::json loads = nlohmann::json::array();
  if (web)
    for (const auto& load : web->loads()) {
      // Header names only: their values are the platform's secrets.
      nlohmann::json names = nlohmann::json::array();
      for (const auto& [name, value] : load.headers) names.push_back(name);
      loads.push_back({{"url", load.url}, {"headers", names}});
    }
  return {{"flow", page.isCreateBackgroundFlowShown()},
          {"aiPage",
           {{"state", state},
            {"appId", ai->appId()},
            {"appType", ai->appType()},
            {"fires", ai->appIdFireCount()},
            {"webView", web != nullptr},
            {"webViewHidden", web && web->isHidden()},
            {"error", ai->errorView()->isHidden() ? std::string() : ai->errorView()->infoText()},
            {"loads", loads}}}};
}

template <class F>
nlohmann::json withPage(VLVirtualEffectsMgrCore& m, F&& work) {
  auto page = VeltSettingShownEffectsPage(m);
  if (!page) return {{"error", "no effects page"}};
  return work(*page);
}

const bool kSearchOps =
    VeltSettingRegisterEffectsOp("effects-search", search) &&
    VeltSettingRegisterEffectsOp("ai-page",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
                                   return withPage(m, [](auto& page) { return describeAI(page); });
                                 }) &&
    VeltSettingRegisterEffectsOp("effects-back",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
                                   return withPage(m, [](auto& page) -> nlohmann::json {
                                     if (!page.isCreateBackgroundFlowShown()) return {{"error", "the flow is not shown"}};
                                     page.createVC()->backButton()->performClick();
                                     return describeAI(page);
                                   });
                                 }) &&
    VeltSettingRegisterEffectsOp("ai-refresh",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
                                   return withPage(m, [](auto& page) -> nlohmann::json {
                                     auto ai = aiPage(page);
                                     if (!ai || ai->errorView()->isHidden()) return {{"error", "no refresh offered"}};
                                     ai->errorView()->refreshButton()->performClick();
                                     return describeAI(page);
                                   });
                                 }) &&
    VeltSettingRegisterEffectsOp("web-nav", [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
      return withPage(m, [&](auto& page) -> nlohmann::json {
        auto ai = aiPage(page);
        auto web = ai ? std::dynamic_pointer_cast<SimulatedVAppWebView>(ai->vAppWebView()) : nullptr;
        if (!web) return {{"error", "no web view"}};
        using Nav = SimulatedVAppWebView::Navigation;
        auto kind = request.value("kind", std::string());
        if (kind == "start") web->playNavigationForTesting(Nav::Start);
        else if (kind == "finish") web->playNavigationForTesting(Nav::Finish);
        else if (kind == "fail") web->playNavigationForTesting(Nav::Fail);
        else if (kind == "terminate") web->playNavigationForTesting(Nav::Terminate);
        else return {{"error", "start, finish, fail or terminate"}};
        return describeAI(page);
      });
    });

}  // namespace
