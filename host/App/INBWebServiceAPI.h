#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

// The main application's web service, as its API hands it out.
class INBWebServiceAPI {
 public:
  virtual ~INBWebServiceAPI() = default;
  // Asks the web back end for the newest version of a product and where to
  // get it. On true, requestId names the request; the reply comes later,
  // carrying that id, through the host's delivery to the download manager.
  virtual bool CheckUpdateForProductType(std::int32_t productType, Bsk::CStringT<char>& requestId, bool isManual) = 0;
  // Asks for the newest version of a named resource (a speech model); the
  // reply comes like a product check's.
  virtual bool CheckUpdateByName(const char* utf8Name, const char* utf8AppVersion, Bsk::CStringT<char>& requestId,
                                 bool flag) = 0;
  // Downloads a file to a local path; the end comes as the host's
  // onDownloadingFileByUrl with requestId. The other arguments belong to the
  // host and are only recorded here.
  virtual bool DownloadFileByUrl(const char* utf8Url, const char* utf8LocalPath, bool flag1,
                                 Bsk::CStringT<char>& requestId, bool flag2, const void* none, bool flag3,
                                 std::int32_t value1, std::int32_t value2, const Bsk::CStringT<char>& text1,
                                 const Bsk::CStringT<char>& text2, std::int32_t value3) = 0;
  // Asks for the newest ringtone package (kind 9); the reply comes through
  // the host's sinkRingtoneCheckUpdate with requestId.
  virtual bool CheckRingtoneUpdate(std::int32_t kind, Bsk::CStringT<char>& requestId, bool flag) = 0;
  // Stops a pending check or file download.
  virtual bool StopRequest(const Bsk::CStringT<char>& requestId, std::int32_t kind, bool flag) = 0;
  // The proxy settings the system gives for an address.
  virtual bool GetProxySettingsForURL(const char* utf8Url, Bsk::CStringT<char>& userName, Bsk::CStringT<char>& password,
                                      Bsk::CStringT<char>& proxyAddress, std::int32_t& proxyPort) = 0;
  // The account's web domain; the account pages ask with 0, 0 and 102.
  virtual Bsk::CStringT<char> GetWebDomain(std::int32_t first, std::int32_t second, std::int32_t kind) = 0;
  // The signed-in user's web session token, empty when there is none. It is
  // a secret: callers never log it. issuedAt, when given, is not filled.
  virtual Bsk::CStringT<char> GetWebSessionToken(std::uint64_t* issuedAt) = 0;
};
