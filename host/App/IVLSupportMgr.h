#pragma once

#include <optional>
#include <string>

// Router singleton of the host's support: its web support chat, when the
// account has one.
class IVLSupportMgr {
 public:
  virtual ~IVLSupportMgr() = default;
  virtual std::optional<std::string> getWebChatBrowserUrl() = 0;
  virtual void loadWebChatPage(const std::string& url) = 0;
};
