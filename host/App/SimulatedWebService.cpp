// The simulated web service's update checks and proxy settings.

#include <curl/curl.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <set>

#include "App/HostEventProtocols.h"
#include "App/INBWebServiceAPI.h"
#include "App/PTAppControls.h"
#include "App/WebServiceControls.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSString.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Starling/VLRouterCenter.h"

using Str = Bsk::CStringT<char>;

namespace {

constexpr const char* kDefaultOfferedVersion = "1.0.0";
constexpr std::uint32_t kNamedResourceType = 1;

struct WebServiceState {
  std::mutex mutex;
  bool accepted = true;
  VLRecord<app_controls::UpdateCheck> checks;
  std::string server;
  std::map<std::int32_t, std::string> versions;
  std::function<void(const app_controls::UpdateReply&)> receiver;
  bool proxyAvailable = false;
  std::string proxyUser, proxyPassword;
  VLRecord<std::string> proxyQueries;
  int nextRequest = 1;
  VLRecord<app_controls::NamedCheck> namedChecks;
  VLRecord<app_controls::FileDownload> fileDownloads;
  bool fileAccepted = true;
  std::function<void(const std::string&, const std::string&, std::uint32_t)> fileReceiver;
  VLRecord<std::string> stopped;
  std::set<std::string> pendingFiles;
  VLRecord<app_controls::RingtoneCheck> ringtoneChecks;
  std::string ringtoneVersion, ringtoneURL;
};

WebServiceState& webState() { return *VLKitShared<WebServiceState>(); }

constexpr std::uint32_t kFileArrived = 0;
constexpr std::uint32_t kFileFailed = 1;

// A real transfer of the whole file; 0 when it arrived with status 200.
std::uint32_t fetchFile(const std::string& url, const std::string& path) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return kFileFailed;
  CURL* curl = curl_easy_init();
  long status = 0;
  CURLcode code = CURLE_FAILED_INIT;
  if (curl) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, out);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
  }
  std::fclose(out);
  return code == CURLE_OK && status == 200 ? kFileArrived : kFileFailed;
}

// Runs a taken file download on the main queue unless it was stopped first.
void runFileDownload(const std::string& id, const std::string& url, const std::string& path) {
  {
    auto& s = webState();
    std::lock_guard lock(s.mutex);
    if (!s.pendingFiles.erase(id)) return;
  }
  std::uint32_t result = fetchFile(url, path);
  std::function<void(const std::string&, const std::string&, std::uint32_t)> receiver;
  {
    std::lock_guard lock(webState().mutex);
    receiver = webState().fileReceiver;
  }
  if (receiver) receiver(id, path, result);
}

class SimWebService : public INBWebServiceAPI {
 public:
  bool CheckUpdateByName(const char* utf8Name, const char* utf8AppVersion, Str& requestId, bool) override {
    auto& s = webState();
    std::lock_guard lock(s.mutex);
    std::string id = s.accepted ? "update-check-" + std::to_string(s.nextRequest++) : std::string();
    std::string name = utf8Name ? utf8Name : "";
    s.namedChecks.push_back({name, utf8AppVersion ? utf8AppVersion : "", id});
    if (!s.accepted) return false;
    requestId = Str(id);
    if (s.server.empty()) return true;
    app_controls::UpdateReply reply;
    reply.resourceType = kNamedResourceType;
    reply.latestVersion = kDefaultOfferedVersion;
    reply.downloadURL = s.server + "/" + name + ".zip";
    reply.requestId = id;
    NSRunLoop::mainRunLoop().post([reply] { app_controls::deliverUpdateReply(reply); });
    return true;
  }

  bool DownloadFileByUrl(const char* utf8Url, const char* utf8LocalPath, bool flag1, Str& requestId, bool flag2,
                         const void* none, bool flag3, std::int32_t value1, std::int32_t value2, const Str& text1,
                         const Str& text2, std::int32_t value3) override {
    auto& s = webState();
    std::unique_lock lock(s.mutex);
    std::string url = utf8Url ? utf8Url : "", path = utf8LocalPath ? utf8LocalPath : "";
    std::string id = s.fileAccepted ? "file-download-" + std::to_string(s.nextRequest++) : std::string();
    auto quoted = [](const Str& t) { return "'" + t.str() + "'"; };
    std::string fixed = NSStringWithFormat("%d %d %s %d %d %d %s %s %d", flag1, flag2, none ? "value" : "null", flag3,
                                           value1, value2, quoted(text1).c_str(), quoted(text2).c_str(), value3);
    s.fileDownloads.push_back({url, path, id, fixed});
    if (!s.fileAccepted) return false;
    s.pendingFiles.insert(id);
    requestId = Str(id);
    lock.unlock();
    NSRunLoop::mainRunLoop().post([id, url, path] { runFileDownload(id, url, path); });
    return true;
  }

  bool CheckRingtoneUpdate(std::int32_t kind, Str& requestId, bool) override {
    auto& s = webState();
    std::unique_lock lock(s.mutex);
    std::string id = "ringtone-check-" + std::to_string(s.nextRequest++);
    s.ringtoneChecks.push_back({kind, id});
    requestId = Str(id);
    if (s.ringtoneURL.empty()) return true;
    std::string version = s.ringtoneVersion, url = s.ringtoneURL;
    lock.unlock();
    NSRunLoop::mainRunLoop().post([version, url, id] {
      VLRouterCenter::shared().posterForProtocol<VLPTSinkProtocol>().post(
          [&](VLPTSinkProtocol& sink) { sink.sinkRingtoneCheckUpdate(Str(version), Str(url), Str(), Str(id), 0); });
    });
    return true;
  }

  bool StopRequest(const Str& requestId, std::int32_t, bool) override {
    auto& s = webState();
    std::lock_guard lock(s.mutex);
    s.stopped.push_back(requestId.str());
    s.pendingFiles.erase(requestId.str());
    return true;
  }

  bool CheckUpdateForProductType(std::int32_t productType, Str& requestId, bool isManual) override {
    auto& s = webState();
    std::unique_lock lock(s.mutex);
    std::string id = s.accepted ? "update-check-" + std::to_string(s.nextRequest++) : std::string();
    s.checks.push_back({productType, id, isManual});
    if (!s.accepted) return false;
    requestId = Str(id);
    if (s.server.empty()) return true;
    app_controls::UpdateReply reply;
    reply.latestVersion = s.versions.count(productType) ? s.versions[productType] : kDefaultOfferedVersion;
    reply.downloadURL = s.server + "/product-" + std::to_string(productType) + ".zip";
    reply.requestId = id;
    lock.unlock();
    NSRunLoop::mainRunLoop().post([reply] { app_controls::deliverUpdateReply(reply); });
    return true;
  }

  bool GetProxySettingsForURL(const char* utf8Url, Str& userName, Str& password, Str& proxyAddress,
                              std::int32_t& proxyPort) override {
    auto& s = webState();
    std::lock_guard lock(s.mutex);
    s.proxyQueries.push_back(utf8Url ? utf8Url : "");
    if (!s.proxyAvailable) return false;
    userName = Str(s.proxyUser);
    password = Str(s.proxyPassword);
    proxyAddress = Str();
    proxyPort = 0;
    return true;
  }

  // Only the account pages' question has an answer.
  Str GetWebDomain(std::int32_t first, std::int32_t second, std::int32_t kind) override {
    if (first != 0 || second != 0 || kind != 102) return Str();
    return app_controls::ptAppFacts().webDomain;
  }
  Str GetWebSessionToken(std::uint64_t*) override { return app_controls::ptAppFacts().webSessionToken; }
};

}  // namespace

namespace app_controls {

void setUpdateCheckAccepted(bool accepted) {
  std::lock_guard lock(webState().mutex);
  webState().accepted = accepted;
}

std::vector<UpdateCheck> updateChecks() {
  std::lock_guard lock(webState().mutex);
  return webState().checks;
}

void setComponentServer(const std::string& url) {
  std::string trimmed = url;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  std::lock_guard lock(webState().mutex);
  webState().server = trimmed;
}

std::string componentServer() {
  std::lock_guard lock(webState().mutex);
  return webState().server;
}

void setOfferedVersion(std::int32_t productType, const std::string& version) {
  std::lock_guard lock(webState().mutex);
  webState().versions[productType] = version;
}

void setUpdateReplyReceiver(std::function<void(const UpdateReply&)> receiver) {
  std::lock_guard lock(webState().mutex);
  webState().receiver = std::move(receiver);
}

void deliverUpdateReply(const UpdateReply& reply) {
  std::function<void(const UpdateReply&)> receiver;
  {
    std::lock_guard lock(webState().mutex);
    receiver = webState().receiver;
  }
  if (receiver) receiver(reply);
}

void setProxyCredential(bool available, const std::string& userName, const std::string& password) {
  std::lock_guard lock(webState().mutex);
  webState().proxyAvailable = available;
  webState().proxyUser = userName;
  webState().proxyPassword = password;
}

std::vector<std::string> proxyQueries() {
  std::lock_guard lock(webState().mutex);
  return webState().proxyQueries;
}

std::vector<NamedCheck> namedChecks() {
  std::lock_guard lock(webState().mutex);
  return webState().namedChecks;
}

std::vector<FileDownload> fileDownloads() {
  std::lock_guard lock(webState().mutex);
  return webState().fileDownloads;
}

void setFileDownloadAccepted(bool accepted) {
  std::lock_guard lock(webState().mutex);
  webState().fileAccepted = accepted;
}

void setFileResultReceiver(std::function<void(const std::string&, const std::string&, std::uint32_t)> receiver) {
  std::lock_guard lock(webState().mutex);
  webState().fileReceiver = std::move(receiver);
}

std::vector<std::string> stoppedRequests() {
  std::lock_guard lock(webState().mutex);
  return webState().stopped;
}

std::vector<RingtoneCheck> ringtoneChecks() {
  std::lock_guard lock(webState().mutex);
  return webState().ringtoneChecks;
}

void setRingtoneOffer(const std::string& version, const std::string& url) {
  std::lock_guard lock(webState().mutex);
  webState().ringtoneVersion = version;
  webState().ringtoneURL = url;
}

INBWebServiceAPI* simulatedWebService() { return VLKitShared<SimWebService>().get(); }

void resetSimulatedWebService() {
  std::lock_guard lock(webState().mutex);
  auto& s = webState();
  s.accepted = true;
  s.checks.clear();
  s.server.clear();
  s.versions.clear();
  s.receiver = nullptr;
  s.proxyAvailable = false;
  s.proxyUser.clear();
  s.proxyPassword.clear();
  s.proxyQueries.clear();
  s.nextRequest = 1;
  s.namedChecks.clear();
  s.fileDownloads.clear();
  s.fileAccepted = true;
  s.fileReceiver = nullptr;
  s.stopped.clear();
  s.pendingFiles.clear();
  s.ringtoneChecks.clear();
  s.ringtoneVersion.clear();
  s.ringtoneURL.clear();
}

}  // namespace app_controls
