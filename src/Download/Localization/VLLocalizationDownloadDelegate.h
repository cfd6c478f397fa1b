#pragma once

#include <cstdint>

#include "Foundation/NSError.h"

class VLLocalizationDownloadObject;

// Observer of one language pack. Every message is optional and arrives on
// the main queue, carrying the values of the moment it was sent.
class VLLocalizationDownloadDelegate {
 public:
  virtual ~VLLocalizationDownloadDelegate() = default;
  virtual void localizationDownloaderDidUpdateProgress(VLLocalizationDownloadObject& downloader, double progress) {
    (void)downloader, (void)progress;
  }
  virtual void localizationDownloaderDidFinishWithError(VLLocalizationDownloadObject& downloader, NSErrorPtr error) {
    (void)downloader, (void)error;
  }
  virtual void localizationDownloaderDidUpdateState(VLLocalizationDownloadObject& downloader, std::int64_t state) {
    (void)downloader, (void)state;
  }
};
