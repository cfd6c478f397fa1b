#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Foundation/NSError.h"

class NSObject;

// What a web view of the kit tells its delegate about its navigations,
// script messages and permissions; every method is optional and comes on
// the main thread. The instance is the web view that tells.
class VLUnifyWebViewInstanceDelegate {
 public:
  using DecisionHandler = std::function<void(std::int64_t decision)>;
  // The salt the page's media device identifiers derive from, and whether
  // the page may see them.
  using MediaPermissionHandler = std::function<void(const std::string& salt, bool allowed)>;

  virtual ~VLUnifyWebViewInstanceDelegate() = default;
  // Whether the page's script messages of that name reach the delegate.
  virtual bool unifyWebViewShouldReceiveScriptMessage(NSObject& instance, const std::string& name) {
    (void)instance, (void)name;
    return false;
  }
  // A script message, its body as the text the page sent.
  virtual void unifyWebViewDidReceiveScriptMessage(NSObject& instance, const std::string& name,
                                                   const std::string& body) {
    (void)instance, (void)name, (void)body;
  }
  // The page asks for a media device (or another permission) from its
  // origin; YES when the delegate decides it through the handler.
  virtual bool unifyWebViewRequestMediaCaptureAuthorization(NSObject& instance, std::int64_t mediaType,
                                                            const std::string& origin,
                                                            DecisionHandler decisionHandler) {
    (void)instance, (void)mediaType, (void)origin, (void)decisionHandler;
    return false;
  }
  virtual bool unifyWebViewRequestPermission(NSObject& instance, std::int64_t permissionType, const std::string& origin,
                                             DecisionHandler decisionHandler) {
    (void)instance, (void)permissionType, (void)origin, (void)decisionHandler;
    return false;
  }
  // The page at url (in the main frame at mainFrameURL) asks whether it may
  // list media devices; YES when the delegate decides it through the handler.
  virtual bool unifyWebViewCheckUserMediaPermission(NSObject& instance, const std::string& url,
                                                    const std::string& mainFrameURL, const std::string& frameIdentifier,
                                                    MediaPermissionHandler decisionHandler) {
    (void)instance, (void)url, (void)mainFrameURL, (void)frameIdentifier, (void)decisionHandler;
    return false;
  }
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
