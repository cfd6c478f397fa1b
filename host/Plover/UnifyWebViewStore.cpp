/*
 * Keeps the simulated web-view windows in a map by id and hands out the service only while it is
 * marked present. Creating a window yields an id, which FindWindow turns into a raw pointer still
 * owned by the map; cookies and sinks are then added through that window. Both ways of closing
 * meet in one private method, which tells the sinks first and drops the window afterwards. The
 * mutex guards the map, the counter and the flags.
 */
#include "Plover/UnifyWebViewStore.h"

#include <algorithm>

#include "Foundation/VLKitShared.h"
#include "Merlin/VLLogger.h"

namespace {
void log(const std::string& line) { VLLogger::getLogger()->infoLog("[UnifyWebView] " + line); }
}  // namespace

// One object plays both the window and its web view, so the pointer from GetWebView lives exactly
// as long as the window. Sinks are held as raw pointers and not owned: they must unregister before
// they are destroyed.
class UnifyWebViewStore::Window : public Bsk::IUnifyWebViewWindow, public Bsk::IUnifyWebView {
 public:
  explicit Window(WindowRecord record) : record_(std::move(record)) {}

  Bsk::CStringT<char> GetWindowId() override { return record_.id; }
  void BringToFront() override {
    ++record_.frontCount;
    log("BringToFront " + record_.id);
  }
  void RegisterInstSink(Bsk::IUnifyWebViewInstSink* sink) override {
    // Null and repeated sinks are ignored, so a sink registered twice hears of the closing once.
    if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
  }
  void UnregisterInstSink(Bsk::IUnifyWebViewInstSink* sink) override {
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
  }
  Bsk::IUnifyWebView* GetWebView() override { return this; }
  void SetCookie(const char* name, const char* value, const char* domain, const char* path, bool secure,
                 bool httpOnly) override {
    // Null arguments become empty strings, because a std::string must not be built from a null
    // pointer.
    Cookie cookie{name ? name : "", value ? value : "", domain ? domain : "", path ? path : "", secure, httpOnly};
    // The value is a credential: it is kept, never logged.
    log("SetCookie " + cookie.name + " domain=" + cookie.domain + " path=" + cookie.path + " on " + record_.id);
    // Moved last, as the log line still reads the cookie.
    record_.cookies.push_back(std::move(cookie));
  }

  WindowRecord record() const {
    WindowRecord r = record_;
    // The count is filled in only in this snapshot; the stored record's own field stays 0.
    r.sinkCount = sinks_.size();
    return r;
  }
  // A copy, so a sink may unregister itself from its callback without breaking the closing loop.
  std::vector<Bsk::IUnifyWebViewInstSink*> sinks() const { return sinks_; }

 private:
  WindowRecord record_;
  std::vector<Bsk::IUnifyWebViewInstSink*> sinks_;
};

Bsk::IUnifyWebViewService* Bsk::GetUnifyWebViewService() {
  auto& store = UnifyWebViewStore::shared();
  return store.isPresent() ? &store : nullptr;
}

UnifyWebViewStore& UnifyWebViewStore::shared() {
  // Never destroyed, so windows can still be closed from other libraries'
  // exit-time clean-up.
  return *VLKitShared<UnifyWebViewStore>();
}

bool UnifyWebViewStore::CreateWebViewWindow(const Bsk::UnifyWebViewWindowConfig& config,
                                            Bsk::CStringT<char>& windowId) {
  std::lock_guard lock(mutex_);
  log("CreateWebViewWindow url=" + config.url + " title=" + config.title +
      " size=" + std::to_string(config.contentWidth) + "x" + std::to_string(config.contentHeight));
  // A refused creation leaves windowId and the counter untouched.
  if (createFails_) return false;
  std::string id = "uwv-" + std::to_string(++created_);
  windowId = id;
  // The id is given and counted even when the window vanishes: the first call then answers true
  // with "uwv-1", yet FindWindow("uwv-1") is null.
  if (!vanishes_) windows_[id] = std::make_shared<Window>(WindowRecord{id, config, 0, {}, 0});
  return true;
}

Bsk::IUnifyWebViewWindow* UnifyWebViewStore::FindWindow(const Bsk::CStringT<char>& windowId) {
  std::lock_guard lock(mutex_);
  auto it = windows_.find(windowId.str());
  return it == windows_.end() ? nullptr : it->second.get();
}

void UnifyWebViewStore::CloseWindow(const Bsk::CStringT<char>& windowId) { close(windowId.str(), "CloseWindow"); }

void UnifyWebViewStore::closeByUser(const std::string& windowId) { close(windowId, "closed by the user"); }

// By value: a sink may clear the very string the caller passed.
void UnifyWebViewStore::close(std::string windowId, const char* by) {
  // Shared ownership keeps the window alive through the callbacks, even if a sink calls reset and
  // empties the map.
  std::shared_ptr<Window> window;
  {
    std::lock_guard lock(mutex_);
    auto it = windows_.find(windowId);
    if (it == windows_.end()) return;
    window = it->second;
  }
  log(std::string(by) + " " + windowId);
  // Sinks hear of the closing while the window still answers its id.
  for (auto* sink : window->sinks()) sink->OnInstanceClosed(window.get());
  // The sinks ran without the mutex, so they could wait for another thread that uses the store.
  // Erasing by id does nothing if the entry has already gone.
  std::lock_guard lock(mutex_);
  windows_.erase(windowId);
}

void UnifyWebViewStore::setPresent(bool present) {
  std::lock_guard lock(mutex_);
  present_ = present;
}
bool UnifyWebViewStore::isPresent() const {
  std::lock_guard lock(mutex_);
  return present_;
}
void UnifyWebViewStore::setCreateFails(bool fails) {
  std::lock_guard lock(mutex_);
  createFails_ = fails;
}
void UnifyWebViewStore::setCreatedWindowVanishes(bool vanishes) {
  std::lock_guard lock(mutex_);
  vanishes_ = vanishes;
}

std::vector<UnifyWebViewStore::WindowRecord> UnifyWebViewStore::openWindows() const {
  std::lock_guard lock(mutex_);
  std::vector<WindowRecord> out;
  // The order is that of the id strings, not of creation: "uwv-10" comes before "uwv-2".
  for (auto& [id, window] : windows_) out.push_back(window->record());
  return out;
}

int UnifyWebViewStore::createCount() const {
  std::lock_guard lock(mutex_);
  return created_;
}

void UnifyWebViewStore::reset() {
  std::lock_guard lock(mutex_);
  present_ = true;
  createFails_ = vanishes_ = false;
  created_ = 0;
  // Windows are dropped here without telling their sinks, and numbering starts again at "uwv-1".
  windows_.clear();
}
