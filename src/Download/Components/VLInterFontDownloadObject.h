#pragma once

#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"

// The Inter typeface, "interfont.bundle" with a regular and an italic
// TrueType file, downloaded into the plug-ins folder of this application
// version from the address the host configures. The class answers whether
// the user switched it on and registers its fonts for the process, asking
// for a download a moment later when it cannot.
class VLInterFontDownloadObject : public VLDownloadObject {
 public:
  static constexpr const char* kBundleName = "interfont.bundle";
  static constexpr const char* kRegularFontFile = "inter.ttf";
  static constexpr const char* kItalicFontFile = "inter_italic.ttf";
  static constexpr const char* kFontsSubpath = "Contents/Resources";
  static constexpr const char* kSwitchFile = "interfont.plist";
  static constexpr const char* kToastMarkerFile = "interfont_toast_marker.plist";
  // The package address, a host setting in the application context; no
  // address is configured by default.
  static constexpr const char* kPackageURLSection = "VeltSetting";
  static constexpr const char* kPackageURLKey = "interfont.packageurl";
  static constexpr double kRetryDelaySeconds = 2.0;

  // "enabled" of the switch file on the user's Desktop; NO when anything is missing.
  static bool isInterFontEnabledViaDesktopPlist();
  // YES when both font files are registered for the process. Otherwise a
  // download is asked for 2 s later, after a broken bundle is deleted.
  static bool ensureInterFontAvailable();
  static std::string packageURL();

  VLDownloadType downloadType() const override { return VLDownloadTypeInterFont; }
  std::string productTypeKey() const override { return "interfont"; }
  std::vector<std::string> classRelatedFiles() const override { return {kBundleName}; }
  std::int32_t productType() override { return 33; }
  bool shouldValidateBundleResources() override { return false; }
  // Font files, registered without a signature check: the package comes
  // unsigned from the configured address.
  bool verifiesPackageBeforeInstall() override { return false; }
  bool isInstalled() override { return false; }
  std::string destinationDirectory() override;
  std::string bundlePath() override;
  void download() override;
  // The application's version stands for the newest one.
  void updateIfNeededWithVersion(const std::string& version);
  using VLDownloadObject::downloadFinishedWithResult;
  using VLDownloadObject::updateIfNeededWithVersion;
  void downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr error) override;
};
