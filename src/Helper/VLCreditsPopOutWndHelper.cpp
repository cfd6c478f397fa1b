/*
 * Serves credit data, refresh requests and a single web popup, with the state kept in one
 * process-wide CreditsState. Showing the popup first looks for an open window, then needs a
 * session token and a cookie domain before it creates one, registers the closing listener and sets
 * the cookie. The stored window id ties these steps together: closing, the listener and the next
 * show go by it, and empty means no popup. Nothing is locked, so the functions using the state
 * rely on the main-thread check.
 */
#include "Helper/VLCreditsPopOutWndHelper.h"

#include <cmath>
#include <memory>
#include <vector>

#include "App/INBPTAppAPI.h"
#include "App/IPTAppWebService.h"
#include "App/IPTServiceMgr.h"
#include "Base/VLPTServiceNumbers.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/VLThreadCheck.h"
#include "Heron/IBskMQModule.h"
#include "Heron/IBskMQService.h"
#include "Plover/IUnifyWebViewService.h"

namespace {

// 300 s in nanoseconds, compared with the run loop's clock count.
constexpr std::int64_t kRequestIntervalNs = 300'000'000'000;
constexpr int kPopupWidth = 790;
constexpr int kPopupHeight = 366;

// Clears the stored popup id when the service reports that window going away,
// so the next show opens a fresh window.
class CCreditsWebviewSink : public Bsk::IUnifyWebViewInstSink {
 public:
  explicit CCreditsWebviewSink(Bsk::CStringT<char>* popupWindowId) : popupWindowId_(popupWindowId) {}
  void OnInstanceClosed(Bsk::IUnifyWebViewInstance* instance) override {
    if (!instance || !popupWindowId_) return;
    // Only the stored window counts: the late closing of an earlier one must not wipe the id of
    // its successor.
    if (instance->GetWindowId() == *popupWindowId_) *popupWindowId_ = Bsk::CStringT<char>();
  }

 private:
  Bsk::CStringT<char>* popupWindowId_;
};

struct CreditsState {
  bool requested = false;
  std::int64_t lastRequestNs = 0;
  Bsk::CStringT<char> popupWindowId;
  // Declared after popupWindowId and so destroyed before it, because the listener holds a pointer
  // to that field.
  std::unique_ptr<CCreditsWebviewSink> listener;

  ~CreditsState() {
    if (!listener || popupWindowId.IsEmpty()) return;
    if (auto* service = Bsk::GetUnifyWebViewService()) {
      const Bsk::CStringT<char> windowId = popupWindowId;
      // Unregistered before the close, so that the service does not call a listener that is about
      // to be destroyed.
      if (auto* window = service->FindWindow(windowId)) window->UnregisterInstSink(listener.get());
      service->CloseWindow(windowId);
    }
  }
};

CreditsState& creditsState() {
  static CreditsState state;
  return state;
}

// The main application's web service, through the API in the message-queue
// registry. The handle keeps the service alive while its interface is used.
struct WebService {
  CPTServicePtr<IPTAppWebService> handle;
  IPTAppWebServiceAPI* api = nullptr;
};

// Each link of the chain may be absent; the result then has a null api, which callers test before
// use.
WebService registryWebService() {
  WebService web;
  auto* registry = BskMQ_GetService();
  if (!registry) return web;
  auto* module = registry->GetModule("com.veltus.module.PTApp");
  if (!module) return web;
  auto* appApi = static_cast<INBPTAppAPI*>(module->GetInterface("veltus.class.INBPTAppAPI"));
  auto* mgr = appApi ? appApi->GetServiceMgr() : nullptr;
  auto service = mgr ? mgr->GetService(VLPTServiceNumbers::kWebService) : nullptr;
  if (!service) return web;
  web.handle = CPTServicePtr<IPTAppWebService>(std::move(service));
  web.api = web.handle.QueryInterface<IPTAppWebServiceAPI>(VLPTServiceNumbers::kWebServiceInterface);
  return web;
}

// The session cookie's domain: the last two labels of an https host with a
// leading ".", "." and the host when it has only one dot, else empty.
std::string cookieDomainForAddress(const std::string& address) {
  static const std::string kScheme = "https://";
  if (address.compare(0, kScheme.size(), kScheme) != 0) return {};
  std::string host = address.substr(kScheme.size());
  // Drops port, path, query and fragment: from a host and rest of a.b.c:8443/x this leaves a.b.c,
  // and the result is .b.c.
  host = host.substr(0, host.find_first_of("/?#:"));
  auto last = host.rfind('.');
  if (last == std::string::npos) return {};
  auto previous = last == 0 ? std::string::npos : host.rfind('.', last - 1);
  if (previous == std::string::npos) return "." + host;
  return host.substr(previous);
}

}  // namespace

AICreditInfo_s VLCreditsPopOutWndHelper::currentAICreditInfo() {
  VL_CHECK_MAIN_THREAD();
  auto* manager = Bsk::GetVeltDALManager();
  if (!manager) return {};
  auto* model = dynamic_cast<Bsk::IVeltDALUserProfileModel*>(manager->GetModel("dal.mode.id.UserProfile"));
  if (!model) return {};
  return model->GetAICreditInfo();
}

void VLCreditsPopOutWndHelper::requestAICreditInfoIfNeeded() {
  VL_CHECK_MAIN_THREAD();
  auto& state = creditsState();
  const std::int64_t now = NSRunLoop::mainRunLoop().now().count();
  // After a request at 100 s, one at 399 s is skipped and one at 400 s goes out. The flag is
  // needed beside the time: with a clock still below 300 s, a zero lastRequestNs alone would hold
  // back the first request.
  if (state.requested && now - state.lastRequestNs < kRequestIntervalNs) return;
  auto web = registryWebService();
  // Leaving before the time is stored lets the next call try again at once.
  if (!web.api) return;
  web.api->RequestDataItems({Bsk::CStringT<char>("aiCreditInfo")}, Bsk::CStringT<char>());
  state.requested = true;
  state.lastRequestNs = now;
}

void VLCreditsPopOutWndHelper::showCreditsPopupWithURL(const std::optional<std::string>& url,
                                                       const std::optional<std::string>& title) {
  VL_CHECK_MAIN_THREAD();
  if (!url || url->empty()) return;
  auto* service = Bsk::GetUnifyWebViewService();
  if (!service) return;
  auto& state = creditsState();
  // An open popup is only brought forward; the new URL and title are not applied. An id whose
  // window is no longer found is cleared, and a new window follows.
  if (!state.popupWindowId.IsEmpty()) {
    if (auto* window = service->FindWindow(state.popupWindowId)) {
      window->BringToFront();
      return;
    }
    state.popupWindowId = Bsk::CStringT<char>();
  }

  // The token is the main application's; it lives only for this call and
  // never goes to a log.
  auto web = registryWebService();
  const std::string token = web.api ? web.api->GetWebAccessToken().str() : std::string();
  const std::string domain = cookieDomainForAddress(web.api ? web.api->GetWebHostAddress().str() : std::string());
  // Checked before anything is created, so no window opens when the sign-in cookie could not be
  // made.
  if (token.empty() || domain.empty()) return;

  Bsk::UnifyWebViewWindowConfig config{*url, title.value_or(std::string()), kPopupWidth, kPopupHeight};
  Bsk::CStringT<char> windowId;
  // A failed creation counts as no window, whatever the call left in windowId.
  if (!service->CreateWebViewWindow(config, windowId)) windowId = Bsk::CStringT<char>();
  state.popupWindowId = windowId;
  if (state.popupWindowId.IsEmpty()) return;
  auto* window = service->FindWindow(state.popupWindowId);
  if (!window) {
    state.popupWindowId = Bsk::CStringT<char>();
    return;
  }
  // One listener serves each later popup too, since it points at the stored id's field and not at
  // a particular id.
  if (!state.listener) state.listener = std::make_unique<CCreditsWebviewSink>(&state.popupWindowId);
  window->RegisterInstSink(state.listener.get());
  if (auto* webView = window->GetWebView()) webView->SetCookie("vak", token.c_str(), domain.c_str(), "/", true, true);
}

void VLCreditsPopOutWndHelper::closeCreditsPopup() {
  VL_CHECK_MAIN_THREAD();
  auto& state = creditsState();
  if (state.popupWindowId.IsEmpty()) return;
  // A copy: the listener clears the stored id while the window closes.
  const Bsk::CStringT<char> windowId = state.popupWindowId;
  if (auto* service = Bsk::GetUnifyWebViewService()) service->CloseWindow(windowId);
}

std::int64_t VLCreditsPopOutWndHelper::safeCreditLL(double value) {
  // The bounds come before the cast because converting NaN or an out-of-range double to an integer
  // is undefined in C++. 12.9 gives 12, 0.4 gives 0, and infinity gives INT64_MAX.
  if (std::isnan(value) || value <= 0) return 0;
  // 2^63 is the first double past the int64 range.
  if (value >= 9223372036854775808.0) return INT64_MAX;
  return static_cast<std::int64_t>(value);
}

// The listener is kept for the next popup; only the request throttle starts afresh.
void VLCreditsPopOutWndHelper::reset() {
  closeCreditsPopup();
  auto& state = creditsState();
  state.requested = false;
  state.lastRequestNs = 0;
}
