#pragma once

#include "App/CPTServicePtr.h"

class IPTAppWebServiceSink;

// Kind of the web service handle.
class IPTAppWebService;

// Interface 2 of the web service.
class IPTAppWebServiceAPI : public IPTServiceInterface {
 public:
  virtual void RegisterSink(IPTAppWebServiceSink* sink) = 0;
  virtual void UnregisterSink(IPTAppWebServiceSink* sink) = 0;
  virtual int IsGovUser() = 0;
  virtual int IsDODUser() = 0;
};
