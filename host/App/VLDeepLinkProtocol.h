#pragma once

#include <functional>
#include <optional>
#include <string>

// Router singleton of the host's deep links.
class VLDeepLinkProtocol {
 public:
  using LinkCallback = std::function<void(const std::optional<std::string>& link)>;
  virtual ~VLDeepLinkProtocol() = default;
  // Makes the user's direct chat link and copies it; the callback, when
  // given, hears the link.
  virtual void makeMyDirectChatLinkWithCallback(LinkCallback callback) = 0;
};
