/*
 * Downloads one address into a folder with libcurl, resuming from a .part file when one is there.
 * start() copies the settings into a Transfer and runs it on a detached thread, which refers to
 * its downloader only weakly. Delegate notices are posted to the main run loop, where deliver()
 * drops those whose generation is out of date. An abort therefore does not wait for the thread: it
 * raises the cancel flag and the generation, and the thread ends by itself. mutex_ guards the
 * downloader's fields, gProxyMutex the proxy setting shared by all downloads.
 */
#include "Kestrel/VLDownloader.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"

namespace fs = std::filesystem;

namespace {

constexpr long kMaxRedirects = 10;
constexpr long kConnectTimeoutSeconds = 60;
// As an idle request times out elsewhere: a server that sends nothing for a
// minute ends the transfer.
constexpr long kStallSeconds = 60;
constexpr long kStatusPartialContent = 206;
constexpr long kStatusProxyAuthenticationRequired = 407;
constexpr long kStatusRangeNotSatisfiable = 416;
constexpr const char* kFallbackFileName = "download";

std::mutex gProxyMutex;
std::string gProxy;

std::string proxySetting() {
  std::lock_guard lock(gProxyMutex);
  return gProxy;
}

// The last path component of the address, never one that leaves the folder.
std::string fileNameOf(const std::string& url) {
  // Query and fragment go first, as they may contain slashes: /a/b.zip?x=1/2 gives b.zip. An
  // address with only a host gives the fallback name, not the host's.
  std::string path = url.substr(0, url.find_first_of("?#"));
  auto scheme = path.find("://");
  if (scheme != std::string::npos) {
    auto slash = path.find('/', scheme + 3);
    path = slash == std::string::npos ? std::string() : path.substr(slash);
  }
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name.
  auto name = path.substr(path.rfind('/') + 1);
  if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos) return kFallbackFileName;
  return name;
}

NSErrorPtr downloadError(long code, const std::string& description) {
  return NSError::errorWithDomain(VLDownloader::kErrorDomain, code, description);
}

}  // namespace

// One run of a download. start() fills the first fields before the thread exists; the per-attempt
// fields belong to the worker thread, including curl's callbacks, which run inside
// curl_easy_perform. Other threads write only cancelled during the run, hence the atomic.
struct VLDownloader::Transfer {
  std::weak_ptr<VLDownloader> owner;
  std::uint64_t generation = 0;
  std::string url;
  fs::path directory;
  std::string proxy;
  std::atomic<bool> cancelled{false};
  std::optional<NSURLCredential> proxyCredential;

  // Per attempt.
  std::FILE* file = nullptr;
  fs::path partPath;
  // Bytes of the .part file that this attempt builds on; 0 when it starts afresh.
  curl_off_t offset = 0;
  bool checkedStatus = false;
  bool discardBody = false;
  int writeErrno = 0;
  long lastPermille = -1;
  CURL* curl = nullptr;

  static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* context);
  static int onProgress(void* context, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);
  void run();
  void post(std::function<void(VLDownloaderDelegate&, VLDownloader&)> call);
  void finish(NSErrorPtr error, const std::string& path);
};

std::size_t VLDownloader::Transfer::onWrite(char* data, std::size_t size, std::size_t count, void* context) {
  auto* t = static_cast<Transfer*>(context);
  std::size_t bytes = size * count;
  // Any return value other than the number of bytes passed in makes curl end the transfer, which
  // is how cancelling and disk errors stop it.
  if (t->cancelled) return 0;
  if (!t->checkedStatus) {
    // Checked at the first body bytes, before anything is written, so that an error page or a full
    // file is not appended to the kept part.
    t->checkedStatus = true;
    long status = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) {
      // The error page is read but not stored, so curl can end normally and run() reports the HTTP
      // status.
      t->discardBody = true;
    } else if (t->offset > 0 && status != kStatusPartialContent) {
      // The server sent the whole file instead of the rest.
      t->file = std::freopen(t->partPath.c_str(), "wb", t->file);
      // The kept bytes no longer count; otherwise 300 old bytes and a full 1000-byte reply would
      // start the progress at 300/1300.
      t->offset = 0;
      if (!t->file) {
        t->writeErrno = errno;
        return 0;
      }
    }
  }
  if (t->discardBody) return bytes;
  if (std::fwrite(data, 1, bytes, t->file) != bytes) {
    // A short write may leave errno at 0, but run() takes a non-zero writeErrno as the sign of
    // failure.
    t->writeErrno = errno ? errno : EIO;
    return 0;
  }
  return bytes;
}

int VLDownloader::Transfer::onProgress(void* context, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(context);
  // A non-zero return makes curl abort. Curl calls this even when no data arrives, so a stalled
  // transfer can be cancelled too.
  if (t->cancelled) return 1;
  // The total is 0 while the size is unknown, and no progress is reported then.
  if (total <= 0 || t->discardBody) return 0;
  // Curl counts only this response: with 300 bytes kept and 200 of 700 received, the fraction is
  // 500/1000, or permille 500.
  double fraction = static_cast<double>(t->offset + now) / static_cast<double>(t->offset + total);
  long permille = static_cast<long>(fraction * 1000);
  // Posts only when the permille changes, so the main loop is not flooded with one call per chunk.
  if (permille != t->lastPermille) {
    t->lastPermille = permille;
    t->post([fraction](VLDownloaderDelegate& d, VLDownloader& self) { d.downloader(self, fraction); });
  }
  return 0;
}

void VLDownloader::Transfer::post(std::function<void(VLDownloaderDelegate&, VLDownloader&)> call) {
  NSRunLoop::mainRunLoop().post([owner = owner, generation = generation, call = std::move(call)] {
    if (auto self = owner.lock()) self->deliver(generation, call);
  });
}

void VLDownloader::Transfer::finish(NSErrorPtr error, const std::string& path) {
  NSRunLoop::mainRunLoop().post([owner = owner, generation = generation, error, path] {
    auto self = owner.lock();
    if (!self) return;
    {
      std::lock_guard lock(self->mutex_);
      // After an abort or a newer start(), transfer_ is no longer this run's and must not be
      // cleared.
      if (self->generation_ != generation) return;
      // Updated before the delegate hears of it, so in its callback isDownloading() is false,
      // filePath() is set after a success, and start() works again.
      self->transfer_ = nullptr;
      if (!error) self->filePath_ = path;
    }
    // Called outside the locked block, because deliver() takes the same non-recursive mutex.
    self->deliver(generation, [error](VLDownloaderDelegate& d, VLDownloader& s) {
      if (error)
        d.downloaderDidFailed(s, error);
      else
        d.downloaderDidFinished(s);
    });
  });
}

void VLDownloader::Transfer::run() {
  post([](VLDownloaderDelegate& d, VLDownloader& self) { d.downloaderDidBegin(self); });
  auto name = fileNameOf(url);
  partPath = directory / (name + ".part");
  auto finalPath = directory / name;
  bool restarted = false, askedCredential = false;
  // Makes at most three attempts: the first, one after a refused range, and one with a proxy
  // credential. The two flags keep the loop from repeating either retry.
  for (;;) {
    std::error_code ec;
    offset = fs::is_regular_file(partPath, ec) ? static_cast<curl_off_t>(fs::file_size(partPath, ec)) : 0;
    if (ec) offset = 0;
    file = std::fopen(partPath.c_str(), offset > 0 ? "ab" : "wb");
    if (!file) {
      finish(downloadError(CURLE_WRITE_ERROR, "cannot write " + partPath.string() + ": " + std::strerror(errno)), {});
      return;
    }
    // Has to come before the first write. With this buffer, a full disk may show only at the
    // fflush below.
    std::setvbuf(file, nullptr, _IOFBF, 1 << 20);
    checkedStatus = discardBody = false;
    writeErrno = 0;
    lastPermille = -1;

    curl = curl_easy_init();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // With 300 bytes kept this is "300-", which asks for byte 300 to the end.
    std::string range = std::to_string(offset) + "-";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have a protocol list of their own, so a server cannot send the transfer on to
    // another scheme such as file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // With the next option, ends a transfer that stays below one byte per second for
    // kStallSeconds.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // Keeps curl from using signals for its timeouts, which does not suit a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 512L * 1024);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::onWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_PROXY, proxy.c_str());  // "" turns the environment's proxy off
    if (proxyCredential) {
      curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxyCredential->user.c_str());
      curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxyCredential->password.c_str());
      curl_easy_setopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    }
    if (offset > 0) curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());

    CURLcode result = curl_easy_perform(curl);
    // Both codes must be read before the handle is cleaned up. A proxy that refuses an HTTPS
    // tunnel answers the CONNECT request, so its 407 shows in connectStatus.
    long status = 0, connectStatus = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_HTTP_CONNECTCODE, &connectStatus);
    curl_easy_cleanup(curl);
    curl = nullptr;
    bool flushed = std::fflush(file) == 0;
    if (!flushed && !writeErrno) writeErrno = errno;
    std::fclose(file);
    file = nullptr;
    // A cancelled run reports nothing and leaves the .part file for a later start() to resume.
    if (cancelled) return;

    // The server has nothing past the kept length, so the part does not fit the file; it is
    // dropped and the download starts again from byte 0.
    if (status == kStatusRangeNotSatisfiable && offset > 0 && !restarted) {
      restarted = true;
      fs::remove(partPath, ec);
      continue;
    }
    bool proxyWantsCredential =
        status == kStatusProxyAuthenticationRequired || connectStatus == kStatusProxyAuthenticationRequired;
    if (proxyWantsCredential && !proxy.empty() && !askedCredential) {
      askedCredential = true;
      std::optional<NSURLCredential> credential;
      // Blocks this thread until the delegate has answered on the main thread, so the main thread
      // must never wait for the worker. The delegate is called without the mutex and may abort,
      // hence the second look at cancelled afterwards.
      dispatch_sync(dispatch_get_main_queue(), [&] {
        auto self = owner.lock();
        if (!self) return;
        std::shared_ptr<VLDownloaderDelegate> delegate;
        {
          std::lock_guard lock(self->mutex_);
          if (self->generation_ != generation) return;
          delegate = self->delegate_.lock();
        }
        if (delegate) credential = delegate->downloaderRequestCredential(*self);
      });
      if (cancelled) return;
      if (credential) {
        proxyCredential = credential;
        fs::remove(partPath, ec);
        continue;
      }
    }
    // Comes before the curl result, which would only say that writing failed; a failed last flush
    // can even leave the result at CURLE_OK.
    if (writeErrno) {
      finish(downloadError(CURLE_WRITE_ERROR, "cannot write " + partPath.string() + ": " + std::strerror(writeErrno)),
             {});
      return;
    }
    // The .part file stays after a network error, so the next start() can resume.
    if (result != CURLE_OK) {
      std::string detail = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
      finish(downloadError(result, detail), {});
      return;
    }
    // Curl counts an HTTP error as a completed transfer here, so the status is tested separately.
    if (status >= 400 || proxyWantsCredential) {
      fs::remove(partPath, ec);
      long code = status >= 400 ? status : connectStatus;
      finish(downloadError(code, "HTTP status " + std::to_string(code)), {});
      return;
    }
    // The final name appears only once the data is complete; a file already there is replaced.
    fs::rename(partPath, finalPath, ec);
    if (ec) {
      finish(downloadError(CURLE_WRITE_ERROR, "cannot move " + partPath.string() + ": " + ec.message()), {});
      return;
    }
    finish(nullptr, finalPath.string());
    return;
  }
}

std::shared_ptr<VLDownloader> VLDownloader::downloaderFromURL(const std::string& url, const std::string& toDirectory,
                                                              bool) {
  static std::once_flag once;
  // Runs once, ahead of the first transfer, so that worker threads do not race to initialise curl.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return std::shared_ptr<VLDownloader>(new VLDownloader(url, toDirectory));
}

VLDownloader::VLDownloader(std::string url, std::string directory)
    : directory_(std::move(directory)), url_(std::move(url)) {}

VLDownloader::~VLDownloader() {
  // The detached thread shares ownership of the Transfer, so it can read this flag after the
  // downloader is gone.
  if (transfer_) transfer_->cancelled = true;
}

void VLDownloader::setDelegate(std::weak_ptr<VLDownloaderDelegate> delegate) {
  std::lock_guard lock(mutex_);
  delegate_ = std::move(delegate);
}

bool VLDownloader::isDownloading() const {
  std::lock_guard lock(mutex_);
  return transfer_ != nullptr;
}

std::string VLDownloader::url() const {
  std::lock_guard lock(mutex_);
  return url_;
}

void VLDownloader::setUrl(const std::string& url) {
  std::lock_guard lock(mutex_);
  url_ = url;
}

std::string VLDownloader::filePath() const {
  std::lock_guard lock(mutex_);
  return filePath_;
}

void VLDownloader::start() {
  std::shared_ptr<Transfer> transfer;
  {
    std::lock_guard lock(mutex_);
    // A start during a running transfer is ignored; the running one keeps its settings.
    if (transfer_) return;
    transfer = std::make_shared<Transfer>();
    transfer->owner = std::static_pointer_cast<VLDownloader>(shared_from_this());
    transfer->generation = ++generation_;
    transfer->url = url_;
    transfer->directory = directory_;
    transfer->proxy = proxySetting();
    filePath_.clear();
    transfer_ = transfer;
  }
  std::thread([transfer] { transfer->run(); }).detach();
}

void VLDownloader::abort() {
  std::lock_guard lock(mutex_);
  if (!transfer_) return;
  transfer_->cancelled = true;
  transfer_ = nullptr;
  // Makes deliver() and finish() drop calls already posted to the main loop.
  ++generation_;
}

void VLDownloader::cleanUp() {
  abort();
  // Locked only after abort() has released the same mutex; holding it across that call would
  // deadlock.
  std::lock_guard lock(mutex_);
  delegate_.reset();
}

void VLDownloader::deliver(std::uint64_t generation, std::function<void(VLDownloaderDelegate&, VLDownloader&)> call) {
  std::shared_ptr<VLDownloaderDelegate> delegate;
  {
    std::lock_guard lock(mutex_);
    if (generation_ != generation) return;  // aborted, or another transfer started
    delegate = delegate_.lock();
  }
  // Runs without the mutex, so the delegate may call start(), abort() or the getters; the strong
  // reference keeps it alive for the call.
  if (delegate) call(*delegate, *this);
}

void VLDownloader::setSystemProxy(const std::string& proxyURL) {
  std::lock_guard lock(gProxyMutex);
  gProxy = proxyURL;
}
