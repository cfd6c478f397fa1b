#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Plover/IUnifyWebViewService.h"

// The simulated web-view service. It keeps the windows it opened with their
// configuration and cookies, and logs each call without cookie values, so a
// test can check that a secret reached the cookie and no log line.
class UnifyWebViewStore : public Bsk::IUnifyWebViewService {
 public:
  struct Cookie {
    std::string name, value, domain, path;
    bool secure = false;
    bool httpOnly = false;
  };
  struct WindowRecord {
    std::string id;
    Bsk::UnifyWebViewWindowConfig config;
    int frontCount = 0;
    std::vector<Cookie> cookies;
    std::size_t sinkCount = 0;
  };

  static UnifyWebViewStore& shared();

  bool CreateWebViewWindow(const Bsk::UnifyWebViewWindowConfig& config, Bsk::CStringT<char>& windowId) override;
  Bsk::IUnifyWebViewWindow* FindWindow(const Bsk::CStringT<char>& windowId) override;
  void CloseWindow(const Bsk::CStringT<char>& windowId) override;

  // Controls.
  void setPresent(bool present);
  bool isPresent() const;
  // Creation answers NO without a window.
  void setCreateFails(bool fails);
  // Creation answers an id whose window is gone at once.
  void setCreatedWindowVanishes(bool vanishes);
  // The user closes the window: its sinks hear of it, then it is gone.
  void closeByUser(const std::string& windowId);
  std::vector<WindowRecord> openWindows() const;
  int createCount() const;
  void reset();

 private:
  friend struct VLKitSharedAccess;
  class Window;
  UnifyWebViewStore() = default;
  void close(std::string windowId, const char* by);

  mutable std::recursive_mutex mutex_;
  bool present_ = true;
  bool createFails_ = false;
  bool vanishes_ = false;
  int created_ = 0;
  std::map<std::string, std::shared_ptr<Window>> windows_;
};
