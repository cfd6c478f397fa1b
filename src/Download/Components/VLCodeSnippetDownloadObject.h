/*
 * Describes one component to the shared download base class and replaces the way its installed
 * version is found.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"
#include "Starling/VLUtil.h"

// The code-snippet component. Its version is read from the framework's
// "Versions/A/Resources/Info.plist".
class VLCodeSnippetDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeCodeSnippet; }
  std::int32_t productType() override { return 5; }
  std::string productTypeKey() const override { return "CodeSnippet"; }
  std::string authenticationPromptText() override {
    return localizedString("LN_Install_CodeSnippet_With_AdminPrivileges_43112");
  }
  // Returns an empty string when the path, the list or a string "CFBundleVersion" is missing, so
  // callers must accept an unknown version.
  std::string currentVersionInPath(const std::string& path) override;
};
