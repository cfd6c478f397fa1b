/*
 * Plays a web view without loading any page: commands from the host are recorded, and test methods
 * raise the events an engine would. Loading calls update url_, homeUrl_ and loading_, which later
 * events read or change. Events go to delegate_, instanceDelegate_ or both, each locked for the
 * length of the call. Where an event has an answer, an empty optional means that none was given,
 * as when the delegate is gone.
 */
#include "Avocet/VLSimulatedUnifyWebView.h"

#include "Foundation/NSUUID.h"

namespace {
constexpr unsigned kFollowParentSize = NSViewWidthSizable | NSViewHeightSizable;
}  // namespace

// The instance ID is the caller's choice, while guid_ is a fresh UUID for each view.
VLSimulatedUnifyWebView::VLSimulatedUnifyWebView(std::shared_ptr<VLUnifyWebViewConfiguration> configuration,
                                                 std::int64_t instanceID)
    : configuration_(std::move(configuration)), instanceID_(instanceID), guid_(NSUUID::UUIDString()) {
  container_->setIdentifier("VLUnifyWebView");
}

void VLSimulatedUnifyWebView::setParentView(const std::shared_ptr<NSView>& parent) {
  vl_recordBounded(callOrder_, std::string("setParentView"));
  // Detaching comes first and also happens for a null parent, so passing null simply takes the
  // view out of its window.
  if (container_->superview()) container_->removeFromSuperview();
  parent_ = parent;
  if (!parent) return;
  // The parent's bounds are in its own coordinates, which is what a subview's frame needs; the
  // mask below then keeps the container filling the parent as it resizes.
  container_->setFrame(parent->bounds());
  container_->setAutoresizingMask(kFollowParentSize);
  parent->addSubview(container_);
}

void VLSimulatedUnifyWebView::addOrUpdateCookie(const std::string& name, const std::string& value,
                                                const std::string& domain, const std::string& path, bool httpOnly,
                                                bool isStrictSameSite) {
  vl_recordBounded(callOrder_, std::string("addOrUpdateCookie"));
  Cookie cookie{name, value, domain, path, httpOnly, isStrictSameSite};
  vl_recordBounded(cookieCalls_, cookie);
  // Name, domain and path together identify a cookie. Setting "sid" twice with the same domain and
  // path leaves one entry here, holding the later value, but adds two to cookieCalls_. The move
  // must stay after the recording above, which needs the cookie intact.
  cookies_[{name, domain, path}] = std::move(cookie);
}

std::vector<VLSimulatedUnifyWebView::Cookie> VLSimulatedUnifyWebView::cookies() const {
  std::vector<Cookie> held;
  for (const auto& [key, cookie] : cookies_) held.push_back(cookie);
  return held;
}

void VLSimulatedUnifyWebView::navigate(const VLUnifyWebViewNavigatePara& para) {
  vl_recordBounded(callOrder_, std::string("navigate"));
  vl_recordBounded(navigations_, para);
  url_ = para.url;
  // Only the first non-empty address becomes the home address, whichever loading method brings it:
  // after "a" and then "b", homeUrl_ is "a" and url_ is "b".
  if (homeUrl_.empty()) homeUrl_ = para.url;
  loading_ = true;
}

void VLSimulatedUnifyWebView::showErrorPage(std::int64_t pageType, const VLUnifyWebViewErrorPageParam& param) {
  vl_recordBounded(callOrder_, std::string("showErrorPage"));
  vl_recordBounded(errorPages_, ErrorPage{pageType, param.errorCode});
  // The error page ends the loading but leaves url_ at the address that was being shown.
  loading_ = false;
}

void VLSimulatedUnifyWebView::loadURLWithRequestHeaders(const std::string& url,
                                                        const std::map<std::string, std::string>& headers) {
  vl_recordBounded(callOrder_, std::string("loadURLWithRequestHeaders"));
  vl_recordBounded(loads_, Load{url, headers, "", ""});
  url_ = url;
  if (homeUrl_.empty()) homeUrl_ = url;
  loading_ = true;
}

void VLSimulatedUnifyWebView::loadFileURL(const std::string& fileURL, const std::string& folderPath) {
  vl_recordBounded(callOrder_, std::string("loadFileURL"));
  // A Load fills either the address and headers or the file and folder, so the empty pair tells
  // which method was called.
  vl_recordBounded(loads_, Load{"", {}, fileURL, folderPath});
  url_ = fileURL;
  if (homeUrl_.empty()) homeUrl_ = fileURL;
  loading_ = true;
}

void VLSimulatedUnifyWebView::runJavaScript(const std::string& script, ScriptCompletion completionHandler) {
  vl_recordBounded(scripts_, script);
  // The script is not run; its handler waits for completeScriptsForTesting. Without a handler
  // there is nothing to wait for.
  if (completionHandler) vl_recordBounded(pendingScripts_, std::move(completionHandler));
}

std::size_t VLSimulatedUnifyWebView::completeScriptsForTesting(const std::string& result, bool failed) {
  // The batch is taken out before any handler runs, so a handler that starts another script queues
  // it for the next call instead of changing the list being walked. The count returned covers this
  // batch only.
  auto pending = std::move(pendingScripts_);
  pendingScripts_.clear();
  for (auto& completion : pending) completion(result, failed);
  return pending.size();
}

std::string VLSimulatedUnifyWebView::originOf(const std::optional<std::string>& fromUrl) {
  if (fromUrl) url_ = *fromUrl;
  auto scheme = url_.find("://");
  if (scheme == std::string::npos) return "";
  auto end = url_.find_first_of("/?#", scheme + 3);
  return url_.substr(0, end);
}

// The result tells whether a delegate was there to hear it, not whether the creation succeeded.
bool VLSimulatedUnifyWebView::reportCreatedForTesting(bool success) {
  auto delegate = delegate_.lock();
  if (!delegate) return false;
  delegate->onUnifyWebViewCreated(*this, success);
  return true;
}

std::optional<bool> VLSimulatedUnifyWebView::startNavigationForTesting(const std::string& url, bool mainFrame) {
  // Navigation in an inner frame neither changes url_ nor reaches the instance delegate.
  if (auto instance = instanceDelegate_.lock(); instance && mainFrame) {
    url_ = url;
    instance->unifyWebViewDidStartNavigationWithURL(*this, url);
  }
  auto delegate = delegate_.lock();
  if (!delegate) return std::nullopt;
  std::optional<bool> decision;
  // The handler writes to a local variable, so the delegate has to call it before returning; if it
  // does not call it, the result is nullopt.
  auto handler = [&decision](bool allow) { decision = allow; };
  if (mainFrame)
    delegate->onNavigateStart(*this, url, handler);
  else
    delegate->onIframeNavigateStart(*this, url, handler);
  return decision;
}

bool VLSimulatedUnifyWebView::finishNavigationForTesting(const std::string& url, std::int32_t errorCode,
                                                         std::int32_t httpStatus) {
  url_ = url;
  loading_ = false;
  auto instance = instanceDelegate_.lock();
  if (instance) instance->unifyWebViewDidFinishNavigationWithURL(*this, url);
  auto delegate = delegate_.lock();
  // With only the instance delegate present the event still counts as delivered, though the error
  // code and HTTP status go to delegate_ alone.
  if (!delegate) return instance != nullptr;
  delegate->onNavigateFinish(*this, url, errorCode, httpStatus);
  return true;
}

std::optional<bool> VLSimulatedUnifyWebView::deliverWebMessageForTesting(const std::string& text,
                                                                         std::optional<std::string> fromUrl) {
  // Called for its effect on url_, its result being dropped; the address changes even when no
  // delegate is there.
  originOf(fromUrl);
  auto delegate = delegate_.lock();
  if (!delegate) return std::nullopt;
  return delegate->onRecvWebMessage(*this, text);
}

std::optional<bool> VLSimulatedUnifyWebView::deliverScriptMessageForTesting(const std::string& name,
                                                                            const std::string& body,
                                                                            std::optional<std::string> fromUrl) {
  originOf(fromUrl);
  auto delegate = instanceDelegate_.lock();
  // The delegate is asked by name first, and the body is delivered only if it agrees. A refusal
  // and a missing delegate both give nullopt, so the result is never false.
  if (!delegate || !delegate->unifyWebViewShouldReceiveScriptMessage(*this, name)) return std::nullopt;
  delegate->unifyWebViewDidReceiveScriptMessage(*this, name, body);
  return true;
}

std::optional<VLUnifyWebViewPermissionRequestResult> VLSimulatedUnifyWebView::requestPermissionForTesting(
    std::int64_t permissionType) {
  auto delegate = delegate_.lock();
  if (!delegate) return std::nullopt;
  // Passing nullopt reads the origin of the current page without changing url_.
  return delegate->onPermissionRequested(*this, {permissionType, originOf(std::nullopt)});
}

std::optional<std::int64_t> VLSimulatedUnifyWebView::requestMediaAuthorizationForTesting(std::int64_t mediaType) {
  auto delegate = instanceDelegate_.lock();
  if (!delegate) return std::nullopt;
  // Stays empty unless the delegate decides during the call; the same holds for the instance
  // permission request below.
  std::optional<std::int64_t> decision;
  delegate->unifyWebViewRequestMediaCaptureAuthorization(*this, mediaType, originOf(std::nullopt),
                                                         [&decision](std::int64_t d) { decision = d; });
  return decision;
}

std::optional<std::int64_t> VLSimulatedUnifyWebView::requestInstancePermissionForTesting(std::int64_t permissionType) {
  auto delegate = instanceDelegate_.lock();
  if (!delegate) return std::nullopt;
  std::optional<std::int64_t> decision;
  delegate->unifyWebViewRequestPermission(*this, permissionType, originOf(std::nullopt),
                                          [&decision](std::int64_t d) { decision = d; });
  return decision;
}

std::optional<bool> VLSimulatedUnifyWebView::crashEngineForTesting(std::int32_t crashType) {
  // Cleared before the delegate is looked up, so loading ends even if nobody is told; url_ is kept
  // and reported as the page that crashed.
  loading_ = false;
  auto delegate = delegate_.lock();
  if (!delegate) return std::nullopt;
  return delegate->onBrowserCrashed(*this, crashType, url_);
}

std::optional<VLSimulatedUnifyWebView::MediaPermission> VLSimulatedUnifyWebView::checkUserMediaPermissionForTesting(
    const std::string& url) {
  auto delegate = instanceDelegate_.lock();
  if (!delegate) return std::nullopt;
  std::optional<MediaPermission> decision;
  // Sends both the address asked about and the current page's address, which may differ.
  delegate->unifyWebViewCheckUserMediaPermission(*this, url, url_, "",
                                                 [&decision](const std::string& salt, bool allowed) {
                                                   decision = MediaPermission{salt, allowed};
                                                 });
  return decision;
}

bool VLSimulatedUnifyWebView::terminateContentProcessForTesting(std::int32_t reason) {
  loading_ = false;
  auto delegate = instanceDelegate_.lock();
  if (!delegate) return false;
  delegate->unifyWebViewWebContentProcessDidTerminateWithReason(*this, reason);
  return true;
}

std::optional<bool> VLSimulatedUnifyWebView::pressErrorPageRefreshForTesting() {
  auto delegate = delegate_.lock();
  if (!delegate) return std::nullopt;
  return delegate->onErrorPageRefreshButtonClicked(*this);
}

std::optional<VLUnifyWebViewDownloadDecision> VLSimulatedUnifyWebView::offerDownloadForTesting(
    const std::optional<VLUnifyWebViewDownloadParam>& param) {
  auto delegate = delegate_.lock();
  if (!delegate) return std::nullopt;
  // The delegate gets a pointer into the caller's optional, or null when there is no parameter, so
  // it is good only as long as that optional lives.
  return delegate->onBeforeDownload(*this, param ? &*param : nullptr);
}

std::optional<std::shared_ptr<VLUnifyWebViewContextMenu>> VLSimulatedUnifyWebView::openContextMenuForTesting(
    std::shared_ptr<VLUnifyWebViewContextMenu> menu) {
  auto delegate = delegate_.lock();
  // An outer nullopt means no delegate was asked; a null menu inside a filled optional is the
  // delegate's own answer.
  if (!delegate) return std::nullopt;
  return delegate->onBeforeContextMenu(*this, std::move(menu));
}
