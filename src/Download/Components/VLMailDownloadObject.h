/*
 * Describes a component that is known to the download system but kept out of it: the installed
 * check is constant and a request is cancelled without a transfer.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"
#include "Starling/VLUtil.h"

// The mail client: never installed and never downloaded; every request
// ends as cancelled.
class VLMailDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeMail; }
  std::int32_t productType() override { return 0; }
  std::string productTypeKey() const override { return "MailService"; }
  bool needLinkLibs() override { return true; }
  std::string authenticationPromptText() override {
    return localizedString("LN_Install_MailClient_With_AdminPrivileges_452866");
  }
  // Ignores the location, so even a copy on disk does not count.
  bool isInstalledForIsInApp(bool) override { return false; }
  // Still reports a result, so a caller waiting for the finish is answered.
  void download() override;
  std::string currentVersionInPath(const std::string& path) override;
};
