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
  // The proxy settings the system gives for an address.
  virtual bool GetProxySettingsForURL(const char* utf8Url, Bsk::CStringT<char>& userName, Bsk::CStringT<char>& password,
                                      Bsk::CStringT<char>& proxyAddress, std::int32_t& proxyPort) = 0;
};
