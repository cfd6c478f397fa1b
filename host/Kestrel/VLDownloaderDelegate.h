#pragma once

#include <memory>
#include <optional>

#include "Foundation/NSError.h"
#include "Foundation/NSURLCredential.h"

class VLDownloader;

// What a downloader tells its delegate, on the main thread. The progress is
// the fraction of the file received, 0.0 to 1.0.
class VLDownloaderDelegate {
 public:
  virtual ~VLDownloaderDelegate() = default;
  virtual void downloaderDidBegin(VLDownloader& downloader) { (void)downloader; }
  virtual void downloader(VLDownloader& downloader, double processing) { (void)downloader, (void)processing; }
  virtual void downloaderDidFinished(VLDownloader& downloader) { (void)downloader; }
  virtual void downloaderDidFailed(VLDownloader& downloader, NSErrorPtr withError) {
    (void)downloader, (void)withError;
  }
  // Asked when the proxy wants a user name and password; none: the transfer fails.
  virtual std::optional<NSURLCredential> downloaderRequestCredential(VLDownloader& downloader) {
    (void)downloader;
    return std::nullopt;
  }
};
