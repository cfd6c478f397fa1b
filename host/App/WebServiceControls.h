#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class INBWebServiceAPI;

// Test and velt-host controls of the simulated web service's update checks
// and proxy settings (host/App/SimulatedWebService.cpp).
namespace app_controls {

struct UpdateCheck {
  std::int32_t productType = 0;
  std::string requestId;
  bool isManual = false;
};

// A reply of the web back end, as the host hands it to the download manager.
struct UpdateReply {
  std::uint32_t resourceType = 0;
  std::string latestVersion;
  std::string downloadURL;
  std::string releaseNote;
  std::string requestId;
  std::int64_t result = 0;
};

// Whether the web service takes a check (true at start).
void setUpdateCheckAccepted(bool accepted);
// Every check the web service took or refused, in order.
std::vector<UpdateCheck> updateChecks();
// When a server is set, every taken check is answered on the main queue
// with "<server>/product-<type>.zip" and the offered version ("1.0.0"
// unless set for the product type).
void setComponentServer(const std::string& url);
std::string componentServer();
void setOfferedVersion(std::int32_t productType, const std::string& version);
// Where the host delivers replies (the simulated host: the download manager).
void setUpdateReplyReceiver(std::function<void(const UpdateReply&)> receiver);
// Answers a check now, as the back end would.
void deliverUpdateReply(const UpdateReply& reply);

// A named check (speech models): the name, the application version and the
// request id given ("" when refused). With a component server set, answered
// with "<server>/<name>.zip", version "1.0.0", resource type 1.
struct NamedCheck {
  std::string name;
  std::string appVersion;
  std::string requestId;
};
std::vector<NamedCheck> namedChecks();

// A file download the host was asked for, with the fixed arguments as given.
struct FileDownload {
  std::string url;
  std::string localPath;
  std::string requestId;
  std::string fixedArguments;  // "1 0 null 0 1 -1 '' '' 0" for the module's call
};
std::vector<FileDownload> fileDownloads();
// Whether the host takes file downloads (true at start).
void setFileDownloadAccepted(bool accepted);
// Where a finished transfer is reported (the simulated host: the download
// manager's onDownloadingFileByUrl): request id, local path, result (0: the
// file arrived).
void setFileResultReceiver(std::function<void(const std::string&, const std::string&, std::uint32_t)> receiver);
// Every request id stopped, in order.
std::vector<std::string> stoppedRequests();

// Ringtone checks: the kind and the request id given. With an offer set,
// each is answered on the main queue through the host's
// sinkRingtoneCheckUpdate (VLPTSinkProtocol) with that version and address.
struct RingtoneCheck {
  std::int32_t kind = 0;
  std::string requestId;
};
std::vector<RingtoneCheck> ringtoneChecks();
void setRingtoneOffer(const std::string& version, const std::string& url);

// The proxy user and password the service gives (none at start).
void setProxyCredential(bool available, const std::string& userName, const std::string& password);
std::vector<std::string> proxyQueries();

INBWebServiceAPI* simulatedWebService();
void resetSimulatedWebService();

}  // namespace app_controls
