#pragma once

#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"

class INBWebServiceAPI;

// One speech model, named by its product-info record. The web service checks
// it by name and downloads its archive itself; model m in version v arrives
// as asr/asr_model/m/v/m.zip under the application-support folder and is
// installed as asr/asr_model/m.bundle. Any other offered version is taken.
class VLASRModelDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeASRModel; }
  std::uint64_t checkUpdateResourceType() const override { return 1; }
  std::string downloadRequestId() const override { return resourceRequestID_; }
  std::string fileDownloadRequestId() const override { return resourceDownloadRequestID_; }
  bool shouldValidateBundleResources() override { return true; }

  const std::string& resourceRequestID() const { return resourceRequestID_; }
  const std::string& resourceDownloadRequestID() const { return resourceDownloadRequestID_; }
  const std::string& version() const { return version_; }

  std::string productName();
  std::vector<std::string> products() override;
  std::vector<std::string> classRelatedFiles() const override { return {}; }
  std::vector<std::string> relatedFiles() override { return products(); }
  std::string destinationDirectory() override;
  std::string currentVersionInPath(const std::string& path) override;
  std::string downloadPath();
  bool needDownloadWithVersion(const std::string& version) override;

  void download() override;
  void startDownload() override;
  void pauseDownload() override;
  void updateIfNeededWithVersion(const std::string& version, const std::string& downloadURL) override;
  void downloadDidFinishedWithDownloadPath(const std::string& path, const std::string& requestID,
                                           std::int32_t result) override;
  void unzipStart() override;
  void unzipFinishedWithSuccess(bool success) override;
  using VLDownloadObject::downloadFinishedWithResult;
  void downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr error) override;

  INBWebServiceAPI* getWebServiceApi();
  bool createDirectoryAtPath(const std::string& path);
  bool deleteItemAtPath(const std::string& path);

  // A name or version from outside becomes one folder name and nothing else.
  static bool isSinglePathComponent(const std::string& text);

 private:
  // The model name when it is safe to build paths from, else empty.
  std::string modelName();
  // The model's own folder in the destination; empty when unsafe.
  std::string modelFolder();
  bool isInsideDestination(const std::string& path);

  std::string resourceRequestID_;
  std::string resourceDownloadRequestID_;
  std::string version_;
};
