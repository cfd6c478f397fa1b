#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Download/Localization/VLLocalizationDownloadDelegate.h"
#include "Download/VLDownloadObject.h"

class INBWebServiceAPI;

// A language pack's own progress, reported to its delegate; 1 to 6 is
// downloading.
using VLLocalizationDownloadState = std::int64_t;
inline constexpr VLLocalizationDownloadState VLLocalizationDownloadStateNone = 0;
inline constexpr VLLocalizationDownloadState VLLocalizationDownloadStateRequested = 1;
inline constexpr VLLocalizationDownloadState VLLocalizationDownloadStateHasAddress = 2;
inline constexpr VLLocalizationDownloadState VLLocalizationDownloadStateFetching = 3;
inline constexpr VLLocalizationDownloadState VLLocalizationDownloadStateUnzipping = 4;
inline constexpr VLLocalizationDownloadState VLLocalizationDownloadStateUnzipped = 6;
inline constexpr VLLocalizationDownloadState VLLocalizationDownloadStateFinished = 7;
inline constexpr VLLocalizationDownloadState VLLocalizationDownloadStateFailed = 8;
inline constexpr VLLocalizationDownloadState VLLocalizationDownloadStateCancelled = 9;

// One user-interface language whose strings come as a downloadable bundle
// ("i18n_de.bundle" in the plug-ins folder of this application version),
// found and fetched through the main application's web service. A language
// the application carries itself is linked from its own lproj folder
// instead, and nothing is downloaded.
class VLLocalizationDownloadObject : public VLDownloadObject {
 public:
  static constexpr const char* kErrorDomain = "VLLocalizationDownload";

  // Language codes.
  static const std::vector<std::string>& allSupportedLanguageCodes();
  // Empty for an empty or unsupported code.
  static std::string i18nResourceNameForLanguageCode(const std::string& code);
  // Ids 1 to 17; empty for any other.
  static std::string languageCodeForLanguage(std::int64_t language);
  static bool isLanguageCodeSupported(const std::string& code);
  // The first preferred language as a supported code, else empty.
  static std::string currentSystemLanguageCode();

  // nil for a code, id or name the tables do not have.
  static std::shared_ptr<VLLocalizationDownloadObject> initWithLanguageCode(const std::string& code);
  static std::shared_ptr<VLLocalizationDownloadObject> initWithLanguage(std::int64_t language);
  static std::shared_ptr<VLLocalizationDownloadObject> initWithI18nResourceName(const std::string& name);
  // A pack without a language: it has no files and cannot download.
  VLLocalizationDownloadObject() = default;

  const std::string& languageCode() const { return languageCode_; }
  const std::string& i18nResourceName() const { return i18nResourceName_; }
  VLLocalizationDownloadState downloadState() const { return downloadState_; }
  std::weak_ptr<VLLocalizationDownloadDelegate> downloadDelegate() const { return downloadDelegate_; }
  void setDownloadDelegate(std::weak_ptr<VLLocalizationDownloadDelegate> delegate) {
    downloadDelegate_ = std::move(delegate);
  }
  // Kept for callers; nothing in the download reads it.
  const std::string& expectedSHA256() const { return expectedSHA256_; }
  void setExpectedSHA256(const std::string& digest) { expectedSHA256_ = digest; }
  const std::string& resourceRequestID() const { return resourceRequestID_; }
  const std::string& resourceDownloadRequestID() const { return resourceDownloadRequestID_; }
  const std::string& latestVersion() const { return latestVersion_; }

  std::string localizationDestinationPath();
  std::string localBundleVersion();
  bool isLocalVersionUpToDate();
  // Makes the destination folder, then downloads; failures reach only the delegate.
  void checkAndDownloadIfNeeded();
  void registerDownloadedBundle();
  INBWebServiceAPI* getWebServiceApi();
  // The package while it downloads, "<destination>/<resource>.zip"; empty
  // without a resource name or destination.
  std::string downloadPath();
  void updateDownloadState(VLLocalizationDownloadState state);
  void notifyFinishedWithError(NSErrorPtr error);
  bool isInstalledForType() { return false; }
  std::string productName();

  // VLDownloadObject.
  VLDownloadType downloadType() const override { return VLDownloadTypeLocalization; }
  std::uint64_t checkUpdateResourceType() const override { return 1; }
  bool shouldValidateBundleResources() override { return true; }
  std::string downloadRequestId() const override { return resourceRequestID_; }
  std::string fileDownloadRequestId() const override { return resourceDownloadRequestID_; }
  std::vector<std::string> classRelatedFiles() const override { return {}; }
  std::vector<std::string> relatedFiles() override;
  std::vector<std::string> products() override;
  std::string destinationDirectory() override;
  std::string currentVersionInPath(const std::string& path) override;
  bool needLinkLibs() override;
  bool linkLibsIfNeeded() override;
  bool isInstalled() override;
  std::string bundlePath() override;
  bool needDownloadWithVersion(const std::string& version) override;
  void download() override;
  void startDownload() override;
  void pauseDownload() override;
  void downloadDidFinishedWithDownloadPath(const std::string& path, const std::string& requestID,
                                           std::int32_t result) override;
  void updateIfNeededWithVersion(const std::string& version, const std::string& downloadURL) override;
  void unzipStart() override;
  void unzipFinishedWithSuccess(bool success) override;
  void downloadingWithProcess(double process) override;
  using VLDownloadObject::downloadFinishedWithResult;
  void downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr error) override;

 private:
  static std::shared_ptr<VLLocalizationDownloadObject> make(const std::string& code, const std::string& resource);
  bool isDownloading() const;
  std::string applicationLanguageFolder();
  std::string linkPath();
  // Removes the package; logs with the format on failure, or always.
  void deletePackageIfPresent(const char* format, bool logSuccess);
  // Runs on the main queue with the delegate, when there still is one.
  void toDelegate(std::function<void(VLLocalizationDownloadDelegate&, VLLocalizationDownloadObject&)> message);

  std::string languageCode_;
  std::string i18nResourceName_;
  VLLocalizationDownloadState downloadState_ = VLLocalizationDownloadStateNone;
  std::weak_ptr<VLLocalizationDownloadDelegate> downloadDelegate_;
  std::string expectedSHA256_;
  std::string resourceRequestID_;
  std::string resourceDownloadRequestID_;
  std::string latestVersion_;
};
