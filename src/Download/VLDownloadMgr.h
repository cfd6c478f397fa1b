#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/HostEventProtocols.h"
#include "Base/VLOndemandProtocol.h"
#include "Download/VLDownloadClassInfo.h"
#include "Foundation/NSObject.h"

// The one entry point of component downloads: keeps one download object per
// type (or per type and product name), routes the web service's replies and
// the host's speech-recognition events to them. Only the main process
// downloads; a meeting process hands its requests to the cross-process route.
class VLDownloadMgr : public NSObject, public VLOndemandProtocol, public VLPTSinkProtocol {
 public:
  static std::shared_ptr<VLDownloadMgr> shared();
  static void load();
  // The kept objects dropped, as at start.
  static void resetForTesting();

  // The type table, in its order, and the class of a type (nil: none).
  static const std::vector<VLDownloadClassInfo>& downloadObjectClasses();
  static const VLDownloadClassInfo* classNameForType(VLDownloadType type);

  std::shared_ptr<VLDownloadObject> downloadObjectForClass(const VLDownloadClassInfo* cls,
                                                           std::shared_ptr<VLOndemandProductInfoProtocol> productInfo);
  std::shared_ptr<VLDownloadObject> downloadObjectForType(VLDownloadType type,
                                                          std::shared_ptr<VLOndemandProductInfoProtocol> productInfo);
  std::vector<std::shared_ptr<VLDownloadObject>> downloadObjectWithProductInfoForType(VLDownloadType type);

  // VLOndemandProtocol.
  void downloadForType(VLDownloadType type) override;
  void downloadForType(VLDownloadType type, std::shared_ptr<VLOndemandProductInfoProtocol> withProductInfo) override;
  void pauseDownloadingWithType(VLDownloadType type) override;
  void fileDownloadedWithType(VLDownloadType type, const std::string& requestID, const std::string& localFilePath,
                              std::int32_t result) override;
  void setupChildProcessIfNeeded() override;
  bool isInProgress() override;
  std::string downloadForType(VLDownloadType type, VLDownloadProgressBlock progress,
                              VLDownloadCompletionBlock completion) override;
  std::string downloadForTypeProgressCompletionWithReason(VLDownloadType type, VLDownloadProgressBlock progress,
                                                          VLDownloadCompletionWithReasonBlock completion) override;
  void updateProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion, VLDownloadType withType,
                      const std::string& token) override;
  void cancelDownloadForType(VLDownloadType type) override;
  void cancelDownloadForType(VLDownloadType type, const std::string& withToken,
                             std::function<void(bool accepted)> completion) override;
  void checkUpdateReturn(const std::string& latestVersion, const std::string& downloadURL,
                         const std::string& releaseNote, const std::string& requestId, std::int64_t result) override;
  void checkUpdateReturnForResourceType(std::uint64_t resourceType, const std::string& latestVersion,
                                        const std::string& downloadURL, const std::string& releaseNote,
                                        const std::string& requestId, std::int64_t result) override;
  bool isInstalledForType(VLDownloadType type) override;
  std::string bundlePathForType(VLDownloadType type) override;
  void isCodeSignValidForType(VLDownloadType type, CodeSignCompletion completion) override;
  void isCodeSignValidForType(std::uint64_t type, const std::vector<std::string>& files,
                              std::function<void(const std::optional<std::string>& path)> completion) override;
  void isCodeSignValidForTypeProductNameCompletion(VLDownloadType type, const std::string& productName,
                                                   CodeSignCompletion completion) override;
  void isCodeSignValidForTypeProductNameFilesCompletion(VLDownloadType type, const std::string& productName,
                                                        const std::vector<std::string>& files,
                                                        CodeSignCompletion completion) override;
  std::shared_ptr<VLDownloadObject> downloadObjectForType(VLDownloadType type) override;
  void downloadIfNeededForType(VLDownloadType type) override;
  void downloadIfNeededForType(VLDownloadType type, std::string* token, VLDownloadProgressBlock progress,
                               VLDownloadCompletionBlock completion) override;

  // VLPTSinkProtocol.
  void notifyToCheckUpdateASRLibrary() override;
  void notifyToCheckUpdateASRModels(const std::vector<VLHostOndemandProductInfo>& models) override;
  void notifyToCheckUpdateASRCommonModel(const VLHostCommonModelInfo& model) override;
  void notifyToPauseAllDownloadingASRModels() override;
  void onDownloadingFileByUrl(const Bsk::CStringT<char>& requestID, const Bsk::CStringT<char>& localFilePath,
                              std::uint32_t result) override;

  // Kept objects by key, in key order.
  const std::map<std::string, std::shared_ptr<VLDownloadObject>>& backupDownloadObjects() const { return objects_; }

 private:
  bool isChildProcess() const;
  std::map<std::string, std::shared_ptr<VLDownloadObject>> objects_;
};
