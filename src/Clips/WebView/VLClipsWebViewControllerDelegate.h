#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSColor.h"

// The clips feature that owns a clips web view: it names the web view's
// process, decides the page's requests and may give the background.
class VLClipsWebViewControllerDelegate {
 public:
  virtual ~VLClipsWebViewControllerDelegate() = default;
  virtual std::string clipsWebVCProcessDisplayname() = 0;
  // YES when the owner handles the request; NO leaves it to the web view.
  virtual bool clipsWebVCProcessJSBridgeMsgWithFunction(const std::string& function,
                                                        const std::optional<std::string>& jsCallID,
                                                        const std::optional<nlohmann::json>& params) = 0;
  // Not sent by the controller.
  virtual void clipsWebVCErrorViewReloadWithoutURL() = 0;
  virtual bool respondsToClipsWebVCBackgroundColor() const { return false; }
  virtual NSColor clipsWebVCBackgroundColor() { return {}; }
};
