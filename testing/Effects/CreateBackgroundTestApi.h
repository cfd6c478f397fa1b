#pragma once

// The effects page's search entries and its create-background flow as a
// user works them: the flow's back arrow, the AI image page's refresh
// button; its web view's navigations as the apps platform plays them.

#include <memory>

#include "VirtualEffects/View/VLAIImageWebViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "testing/Effects/CreateBackgroundRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class CreateBackgroundTestApi {
 public:
  explicit CreateBackgroundTestApi(std::shared_ptr<VLVirtualEffectsPage> page) : page_(std::move(page)) {}

  // The entries the page offers now (collected afresh).
  EffectsSearchEntries searchEntries();

  Result<> pressBack();
  Result<> refreshAiPage();
  Result<> navigate(AIImageNavigation kind);

  // The AI image page while the flow holds it; nil before.
  std::shared_ptr<VLAIImageWebViewController> aiController() const;
  CreateBackgroundState aiPage() const;

 private:
  std::shared_ptr<VLVirtualEffectsPage> page_;
};

}  // namespace velt_testing
