#pragma once

#include <string>

#include "Foundation/NSError.h"

class NSObject;

// What a web view of the kit tells its delegate about its navigations;
// every method is optional. The instance is the web view that tells.
class VLUnifyWebViewInstanceDelegate {
 public:
  virtual ~VLUnifyWebViewInstanceDelegate() = default;
  virtual void unifyWebViewDidStartNavigationWithURL(NSObject& instance, const std::string& url) {
    (void)instance, (void)url;
  }
  virtual void unifyWebViewDidFinishNavigationWithURL(NSObject& instance, const std::string& url) {
    (void)instance, (void)url;
  }
  virtual void unifyWebViewDidFailedNavigationWithURL(NSObject& instance, const std::string& url,
                                                      const NSErrorPtr& error) {
    (void)instance, (void)url, (void)error;
  }
  virtual void unifyWebViewWebContentProcessDidTerminateWithReason(NSObject& instance, int reason) {
    (void)instance, (void)reason;
  }
};
