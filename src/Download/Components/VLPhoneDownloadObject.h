/*
 * Describes one component to the shared download base class and steps into the end of a download
 * to confirm its result.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"
#include "Starling/VLUtil.h"

// Phone calling. A download counts as succeeded only when the new copy
// counts as installed.
class VLPhoneDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypePhone; }
  std::int32_t productType() override { return 4; }
  std::string productTypeKey() const override { return "Sipcall"; }
  bool needLinkLibs() override { return true; }
  std::string authenticationPromptText() override {
    return localizedString("LN_Install_SipCall_With_AdminPrivileges_43112");
  }
  bool isInstalledForIsInApp(bool isInApp) override { return isInstalledForIsInAppRequiringLatest(isInApp); }
  // Overriding one overload hides the others of that name, so the using line below keeps the
  // shorter form callable on this class.
  void downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr error) override;
  using VLDownloadObject::downloadFinishedWithResult;
};
