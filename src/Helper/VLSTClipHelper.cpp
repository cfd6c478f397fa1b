/*
 * Derives two clip permissions from the user profile and the on-demand bundles; the recorder check
 * builds on the create check, and a missing profile or protocol object gives false.
 */
#include "Helper/VLSTClipHelper.h"

#include "App/INVQPTUserProfile.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingHelper.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr int kClipsDownloadType = 16;
constexpr int kComponentsPackageDownloadType = 3;
}  // namespace

bool VLSTClipHelper::isEnableVeltClipsCreateNew() {
  auto* profile = VLSettingHelper::userProfile();
  return profile && profile->IsVeltClipsEnabled() != 0 && profile->IsVeltClipsCreateNewAllowed() == 1;
}

bool VLSTClipHelper::isVeltClipsRecorderAvailable() {
  if (!isEnableVeltClipsCreateNew()) return false;
  auto ondemand = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  // Both bundle paths must be non-empty; having just one of them still gives false.
  return ondemand && !ondemand->bundlePathForType(kClipsDownloadType).empty() &&
         !ondemand->bundlePathForType(kComponentsPackageDownloadType).empty();
}
