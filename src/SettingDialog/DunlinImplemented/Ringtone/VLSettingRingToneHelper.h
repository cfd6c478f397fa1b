#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "App/HostEventProtocols.h"
#include "Foundation/NSObject.h"
#include "Kestrel/VLDownloaderDelegate.h"
#include "Kestrel/VLZipArchiveDelegate.h"

class VLDownloader;

// Keeps "RingtoneRes.bundle" current and gives its resource folder to the
// Notifications & Sounds panel's model. The application's copy wins; else
// the signed copy in the plug-ins folder, which the main application's web
// service is asked to update. A package is downloaded into the module's own
// folder, unpacked beside the installed copy and replaces it only once its
// signature holds. Runs on the main thread.
class VLSettingRingToneHelper : public NSObject,
                                public VLDownloaderDelegate,
                                public VLZipArchiveDelegate,
                                public VLPNetworkConnectionSinkProtocol {
 public:
  static constexpr const char* kBundleName = "RingtoneRes.bundle";
  static constexpr std::int32_t kRingtoneUpdateKind = 9;

  static std::shared_ptr<VLSettingRingToneHelper> shared();

  bool networkConnect() const { return networkConnect_; }
  const std::string& checkRequestID() const { return checkRequestID_; }
  const std::string& downloadUrl() const { return downloadUrl_; }
  std::shared_ptr<VLDownloader> toneDownloader() const { return toneDownloader_; }

  // The resource folder of the bundle to use, or empty.
  std::string getRingToneResourcePath();
  void updateRingToneResourcePath();
  void checkUpdate();
  bool needDownloadTones(const std::string& version);
  // The web service's reply; from any thread.
  void onRingtoneCheckUpdated(const std::string& latestVersion, const std::string& downloadUrl,
                              const std::string& requestId, std::int64_t result);
  void retryDownload();
  void startDownloading(const std::string& address);
  bool isDownloading();

  // Where the copies and the package live.
  static std::string applicationCopyPath();
  static std::string downloadedCopyPath();
  static std::string downloadFolder();

  // VLDownloaderDelegate.
  void downloaderDidFinished(VLDownloader& downloader) override;
  void downloaderDidFailed(VLDownloader& downloader, NSErrorPtr withError) override;
  // VLPNetworkConnectionSinkProtocol.
  void onReachabilityFlagsChanged(bool reachable, const std::string& ipAddress) override;

 private:
  // Unpacks the package beside the installed copy and swaps it in when it is
  // signed; NO (installed copy untouched) otherwise.
  bool installPackage(const std::string& package);
  bool isSignedCopy(const std::string& bundle);
  void postFailed();

  bool networkConnect_ = false;
  std::string checkRequestID_;
  std::string downloadUrl_;
  std::shared_ptr<VLDownloader> toneDownloader_;
};
