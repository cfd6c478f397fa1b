#pragma once

// The effects page's search entries and its create-background flow with
// the AI image page, on the page on screen: the user's back arrow and
// refresh, the apps platform's navigations of its web view. Each act
// answers the flow after it.

#include "VeltHostHooks.h"
#include "testing/Effects/CreateBackgroundRecords.h"
#include "testing/Result.h"

using VeltHostEffectsSearchEntries = velt_testing::EffectsSearchEntries;
using VeltHostCreateBackgroundState = velt_testing::CreateBackgroundState;
using VeltHostAIImageNavigation = velt_testing::AIImageNavigation;

class IVeltHostCreateBackgroundHooks : public VeltHostHookArea {
 public:
  using State = velt_testing::Result<VeltHostCreateBackgroundState>;

  virtual velt_testing::Result<VeltHostEffectsSearchEntries> searchEntries() = 0;
  virtual State aiPage() = 0;
  virtual State pressBack() = 0;
  virtual State refreshAiPage() = 0;
  virtual State navigate(VeltHostAIImageNavigation kind) = 0;
};
