#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Foundation/NSObject.h"
#include "Kestrel/VLDownloaderDelegate.h"

// The host's file downloader: one transfer at a time over HTTP or HTTPS
// (libcurl) into its folder, on a thread of its own. The file is written as
// "<name>.part" and renamed to "<name>" (the address's last path component)
// when complete; a partial file left by a failed or cancelled transfer is
// resumed when the server honours the range. Delegate calls arrive on the
// main queue; after abort nothing more is heard of that transfer.
class VLDownloader : public NSObject {
 public:
  static constexpr const char* kErrorDomain = "VLDownloaderErrorDomain";

  static std::shared_ptr<VLDownloader> downloaderFromURL(const std::string& url, const std::string& toDirectory,
                                                         bool showIndicatorAlert);
  ~VLDownloader() override;

  void setDelegate(std::weak_ptr<VLDownloaderDelegate> delegate);
  bool isDownloading() const;
  std::string url() const;
  void setUrl(const std::string& url);
  const std::string& directory() const { return directory_; }
  void start();
  void abort();
  // Stops the transfer and forgets the delegate.
  void cleanUp();
  // The finished file; empty before downloaderDidFinished.
  std::string filePath() const;

  // The system's proxy (empty: none), as "http://host:port".
  static void setSystemProxy(const std::string& proxyURL);

  struct Transfer;

 private:
  VLDownloader(std::string url, std::string directory);
  void deliver(std::uint64_t generation, std::function<void(VLDownloaderDelegate&, VLDownloader&)> call);
  friend struct Transfer;

  const std::string directory_;
  mutable std::mutex mutex_;
  std::string url_;
  std::string filePath_;
  std::weak_ptr<VLDownloaderDelegate> delegate_;
  std::shared_ptr<Transfer> transfer_;
  std::uint64_t generation_ = 0;
};
