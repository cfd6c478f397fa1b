#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/VLDownloadTypes.h"
#include "Download/VLOndemandProductInfoProtocol.h"
#include "Foundation/NSObject.h"
#include "Kestrel/VLAuthentication.h"
#include "Kestrel/VLDownloaderDelegate.h"
#include "Kestrel/VLZipArchiveDelegate.h"

class VLDownloader;

// One downloadable component: registers its callers by token, asks the web
// service for the newest version, downloads the archive into the plug-ins
// folder's ".tmp/", unpacks and copies it off the main thread, and tells
// every caller, the status listeners and the other processes of the one
// finish. Driven from the main thread. Subclasses fix the component and
// override a few steps (the class-level answers are virtual members here).
class VLDownloadObject : public NSObject,
                         public VLDownloaderDelegate,
                         public VLZipArchiveDelegate,
                         public VLAuthenticationDelegate {
 public:
  // The product's web address when the application context names none.
  static constexpr const char* kDefaultProductDomain = "https://www.veltus.com";
  static constexpr std::size_t kMaxFileNamePathLength = 256;
  static constexpr double kSignatureCheckTimeoutSeconds = 10.0;

  VLDownloadObject() = default;
  ~VLDownloadObject() override;

  // Properties.
  VLDownloadStage stage() const { return stage_; }
  void setStage(VLDownloadStage stage);
  double process() const { return process_; }
  void setProcess(double process);
  std::shared_ptr<VLDownloader> downloader();
  const std::string& url() const { return url_; }
  void setUrl(const std::string& url) { url_ = url; }
  virtual std::string downloadRequestId() const { return downloadRequestId_; }
  virtual std::string fileDownloadRequestId() const { return {}; }
  std::shared_ptr<VLOndemandProductInfoProtocol> productInfo() const { return productInfo_; }
  void setProductInfo(std::shared_ptr<VLOndemandProductInfoProtocol> info) { productInfo_ = std::move(info); }
  const std::string& downloadedVersion() const { return downloadedVersion_; }
  const std::vector<std::string>& requestingTokens() const { return requestingTokens_; }
  std::uint64_t tokenAbortCallbackDepth() const { return tokenAbortCallbackDepth_; }

  // Requests.
  std::string downloadWithProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion);
  std::string downloadWithProgressCompletionWithReason(VLDownloadProgressBlock progress,
                                                       VLDownloadCompletionWithReasonBlock completion);
  std::string registerWithProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion);
  void updateProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion,
                      const std::string& withToken);
  bool abortWithToken(const std::string& token);
  bool abort();
  bool isInProgress() const { return VLDownloadStageIsInProgress(stage_); }
  void detachAllRequestRegistrations();
  void resetDownloadObject();
  std::string curDownloadVersion() const { return downloadedVersion_; }
  // When not in progress: stage 1 and progress 0. Answers whether the stage is now 1.
  bool resetStageToInitialIfNeeded();

  // Steps subclasses override.
  virtual std::string currentVersionInPath(const std::string& path);
  virtual std::string destinationDirectory();
  virtual std::string bundlePath();
  virtual void startDownload();
  virtual void pauseDownload();
  virtual void downloadDidFinishedWithDownloadPath(const std::string& path, const std::string& requestID,
                                                   std::int32_t result);
  virtual void downloadDidFinished(const std::string& downloadPath);
  virtual bool useSystemUnzip() { return false; }
  virtual bool needLinkLibs() { return false; }
  virtual std::string authenticationPromptText() { return {}; }
  virtual bool shouldValidateBundleResources() { return false; }
  virtual std::vector<std::string> products() { return {}; }
  virtual std::vector<std::string> relatedFiles();
  virtual VLDownloadType downloadType() const { return VLDownloadTypeNone; }
  virtual bool isInstalled();
  virtual bool isInstalledForIsInApp(bool isInApp);
  virtual std::int32_t productType() { return 0; }
  virtual void updateIfNeededWithVersion(const std::string& version, const std::string& downloadURL);
  virtual void download();
  virtual bool needDownloadWithVersion(const std::string& version);
  virtual void downloadFinishedWithResult(VLDownloadResult result, NSErrorPtr error);
  virtual void downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr error);
  virtual void unzipStart();
  virtual void unzipFinishedWithSuccess(bool success);
  virtual void copyStart();
  virtual void copyFinishedWithSuccess(bool success);
  // Class level: the component's key in the modules list (empty: none), its
  // files there, and the resource type of update replies it accepts (0: any).
  virtual std::string productTypeKey() const { return {}; }
  virtual std::vector<std::string> classRelatedFiles() const;
  virtual std::uint64_t checkUpdateResourceType() const { return 0; }
  // The "files" of a key in the application's modules list, read afresh.
  static std::vector<std::string> relatedFilesForKey(const std::string& key);

  // Transfer events.
  void downloadStart();
  virtual void downloadingWithProcess(double process);

  // Locations and installed state.
  std::string pathForIsInApp(bool isInApp);
  virtual bool linkLibsIfNeeded();
  bool recreateSymbolicLinkForLibs(const std::vector<std::string>& entries, const std::string& inPath);

  // Versions.
  std::string currentVersion();
  std::string getMainBundleVersion();
  bool isVersion(const std::string& a, const std::string& newerThanVersion);
  bool isVersionLatestForIsInApp(bool isInApp);

  // Unpacking and copying.
  bool unzipWithZipFilePath(const std::string& zipFilePath, const std::string& unzipDirectory);
  bool unzipByZLibWithFilePath(const std::string& zipFilePath, const std::string& unzipDirectory);
  bool unzipBySystemUnzipWithFilePath(const std::string& zipFilePath, const std::string& unzipDirectory);
  bool copyFile(const std::string& file, const std::string& toFolder);
  bool authRemovePath(const std::string& path);
  bool authCopyPath(const std::string& path, const std::string& toPath);

  // Folders.
  bool createDirPathIfNeed(const std::string& path);
  std::string fetchCreatedDestinationDirectory();
  std::string fetchCreatedDirectoryWithSubpath(const std::string& subpath);
  void deleteFile(const std::string& path);
  // A leading "~" as the user's home folder.
  static std::string expandTilde(const std::string& path);
  void deleteTmpFolderIfNeeded();

  // The product's web domain; empty without an application context.
  std::string getProductDomain();

  // Signatures. The completion gets the folder of the copy that passed,
  // nil when none did.
  using CodeSignCompletion = std::function<void(const std::optional<std::string>& path)>;
  void isCodeSignValidWithCompletion(CodeSignCompletion completion);
  void isCodeSignValidWithFiles(const std::vector<std::string>& files, CodeSignCompletion completion);
  void isCodeSignValidForIsInApp(bool isInApp, const std::vector<std::string>& files, CodeSignCompletion completion);
  void internalIsCodeSignValidForIsInApp(bool isInApp, const std::vector<std::string>& files,
                                         const CodeSignCompletion& completion);
  void verifyCodeSignWithPath(const std::string& path, std::function<void(bool valid)> completion);
  // Whether an unpacked package must pass the same signature check before
  // it replaces the installed copy (NO: a type installed unsigned).
  virtual bool verifiesPackageBeforeInstall() { return true; }

  // Proxy credentials from the main application's web service.
  bool getProxyName(std::string& name, std::string& password, const std::string& fromURL);

  // VLDownloaderDelegate.
  void downloaderDidBegin(VLDownloader& downloader) override;
  void downloader(VLDownloader& downloader, double processing) override;
  void downloaderDidFinished(VLDownloader& downloader) override;
  void downloaderDidFailed(VLDownloader& downloader, NSErrorPtr withError) override;
  std::optional<NSURLCredential> downloaderRequestCredential(VLDownloader& downloader) override;
  // VLZipArchiveDelegate.
  std::size_t vlMaxFileNamePathLength() override { return kMaxFileNamePathLength; }
  // VLAuthenticationDelegate.
  std::string vl_authenticationGetPromptText() override { return authenticationPromptText(); }

 protected:
  // The installed rules of components whose plug-ins copy must also be
  // current: for the plug-ins copy only (the in-app copy as the base says),
  // or for the whole component (complete in-app copy, else a current one).
  bool isInstalledForIsInAppRequiringLatest(bool isInApp);
  bool isInstalledRequiringLatest();
  // A failure's line, to the info log and the memory log.
  void logFailure(const std::string& message);
  void callProgressBlocks();

 private:
  void installArchive(const std::string& archive, const std::string& unzipFolder, const std::string& destination);
  // Off the main thread, within the time limit: every file is in the folder
  // and, when asked, its signature holds.
  bool filesValidInFolder(const std::string& folder, const std::vector<std::string>& files, bool verifySignatures);
  bool isStagedCodeSignValid(const std::string& unzipFolder);
  std::string typeText() const;

  std::atomic<VLDownloadStage> stage_{VLDownloadStageNone};
  double process_ = 0.0;
  std::shared_ptr<VLDownloader> downloader_;
  std::string url_;
  std::string downloadRequestId_;
  std::shared_ptr<VLOndemandProductInfoProtocol> productInfo_;
  std::string downloadedVersion_;
  std::map<std::string, VLDownloadProgressBlock> progressBlockDict_;
  std::map<std::string, VLDownloadCompletionBlock> completionBlockDict_;
  std::map<std::string, VLDownloadCompletionWithReasonBlock> completionWithReasonBlockDict_;
  std::vector<std::string> requestingTokens_;
  std::uint64_t tokenAbortCallbackDepth_ = 0;
};
