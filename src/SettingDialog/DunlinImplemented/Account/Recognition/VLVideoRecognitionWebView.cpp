/*
 * Drives a web page that manages the user's recognition image, from building its address to
 * closing its window. A mode resizes the window, builds the address and passes it to
 * loadRequest(), which creates the web view if needed, sets the session cookie and navigates. The
 * loading view then covers the wait until the page itself reports that it has loaded; failures
 * lead to an error page instead. Messages from the page come back through the delegate methods and
 * are acted on only after the web view and the page's host have been checked. Leaving the screen
 * destroys the web view, and the next load creates a new one.
 */
#include "SettingDialog/DunlinImplemented/Account/Recognition/VLVideoRecognitionWebView.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "App/INBWebServiceAPI.h"
#include "App/IVLPTHelper.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSWindow.h"
#include "Avocet/VLUnifyWebViewConfiguration.h"
#include "Avocet/VLUnifyWebViewService.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSJSONSerialization.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLNetUtilsHelper.h"
#include "Helper/VLSTPTHelper.h"
#include "Heron/IBskMQModule.h"
#include "Heron/IBskMQService.h"
#include "Kestrel/VLWebLoadingView.h"
#include "Kestrel/VLWebViewEssentials.h"
#include "Merlin/VLLogger.h"
#include "Starling/AVCaptureDevice+VLAuthorization.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

namespace {
using Self = VLVideoRecognitionWebView;
using A = NSLayoutConstraint::Attribute;
using Make = VLConstraintMaker;

constexpr NSSize kRootSize{640, 664};
constexpr double kResistance = 1000;
constexpr double kLoadingSide = 300;
constexpr double kCornerRadius = 8;
// The web view's own container is sized by its frame and not by constraints, so it needs this mask
// to follow the container when the window is resized.
constexpr unsigned kFollowContainer = NSViewWidthSizable | NSViewHeightSizable;
// Takes the web domain, scheme included, and ends in a question mark so that a mode's action can
// be appended as the query.
constexpr const char* kBaseAddress = "%s/profile/proto/smart_recognition/get?";
constexpr std::int32_t kWebDomainKind = 102;
constexpr const char* kCookieName = "vak";
constexpr const char* kCookiePath = "/";
constexpr const char* kWebServiceModule = "com.Nimbrel.module.WebService";
constexpr const char* kWebServiceInterface = "veltus.class.INBWebServiceAPI";
constexpr std::int64_t kWebViewType = 4;
constexpr std::int64_t kModuleType = 51;
constexpr const char* kInstanceName = "Video Recognition";
constexpr std::int64_t kCameraPermission = 2;
constexpr std::int64_t kPermissionGranted = 1;
constexpr std::int64_t kPermissionDenied = 2;
// An unknown message's name is logged this far only.
constexpr std::size_t kLoggedNameLength = 64;

// The query that selects what the page does, with the window size to use until the page asks for
// another.
struct Mode {
  const char* action;
  double width, height;
};
constexpr Mode kEnroll{"action=enroll", 640, 670};
constexpr Mode kUpdate{"action=update", 640, 423};
constexpr Mode kDelete{"action=delete", 450, 184};

INBWebServiceAPI* webServiceApi() {
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  return helper ? helper->getWebServiceApi() : nullptr;
}

// The account's web domain; empty without the interface.
std::string webDomain() {
  auto* api = webServiceApi();
  return api ? api->GetWebDomain(0, 0, kWebDomainKind).str() : std::string();
}

// The web session token, looked up through the registry at each load. A secret: never logged.
std::string webSessionToken() {
  // Any missing link in the chain, from registry to module to interface, gives an empty token and
  // not a failure.
  auto* registry = BskMQ_GetService();
  auto* module = registry ? registry->GetModule(kWebServiceModule) : nullptr;
  auto* api = module ? static_cast<INBWebServiceAPI*>(module->GetInterface(kWebServiceInterface)) : nullptr;
  if (!api) return "";
  std::uint64_t issuedAt = 0;
  return api->GetWebSessionToken(&issuedAt).str();
}

// A missing key or a value of another type, such as text, gives 0, which onResizeMessage() then
// rejects as too small.
double sideOf(const nlohmann::json& params, const char* key) {
  const auto* v = NSJSONPayload(params).value(key);
  if (!v) return 0;
  if (v->is_number()) return v->get<double>();
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  return 0;
}

// The first screen's frame, which is what windows may use of it.
std::optional<NSSize> visibleScreenSize() {
  auto screens = NSScreen::screens();
  if (screens.empty()) return std::nullopt;
  return screens.front()->frame().size;
}

// The name as far as it is logged, cut where a character ends.
std::string loggedName(const std::string& name) {
  if (name.size() <= kLoggedNameLength) return name;
  // Steps back over UTF-8 continuation bytes. If a three-byte character starts at byte 63, byte 64
  // is a continuation, so the cut moves to 63 and the whole character is dropped.
  std::size_t end = kLoggedNameLength;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

// Keeps the centre fixed while the size changes. A 640 by 670 frame at (100, 100) has its centre
// at (420, 435); shrunk to 450 by 184, its origin becomes (195, 343).
NSRect aroundCentre(NSRect old, double width, double height) {
  double cx = old.origin.x + old.size.width / 2, cy = old.origin.y + old.size.height / 2;
  return {{cx - width / 2, cy - height / 2}, {width, height}};
}
}  // namespace

VLVideoRecognitionWebView::~VLVideoRecognitionWebView() {
  // viewWillDisappear() clears the pointer after destroying the web view, so this runs only for a
  // web view that is still alive.
  if (webView_) VLUnifyWebViewService::shareInstance()->destroyUnifyWebView(webView_);
}

void Self::loadView() {
  auto root = std::make_shared<VLBaseView>(NSRect{{0, 0}, kRootSize});
  // The controller owns its root view, so the view gets only a weak pointer back.
  root->setController(weakSelf(this));
  root->setVlBackgroundColor(StarlingColor::vlBackground());
  root->setContentCompressionResistancePriority(kResistance, NSLayoutConstraintOrientationHorizontal);
  root->setContentCompressionResistancePriority(kResistance, NSLayoutConstraintOrientationVertical);
  setView(root);
}

void Self::viewDidLoad() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidLoad();
  setupUI();
}

void Self::setupUI() {
  auto root = view();
  auto container = webViewContainer();
  root->addSubview(container);
  vl_remakeConstraints(container, [&](Make& m) {
    m.top().equalTo(root, A::Top);
    m.bottom().equalTo(root, A::Bottom);
    m.left().equalTo(root, A::Left);
    m.right().equalTo(root, A::Right);
  });
  auto loading = loadingView();
  // Added after the container, so it lies on top of it.
  root->addSubview(loading);
  vl_remakeConstraints(loading, [&](Make& m) {
    m.width().equalTo(kLoadingSide);
    m.height().equalTo(kLoadingSide);
    m.centerX().equalTo(root, A::CenterX);
    m.centerY().equalTo(root, A::CenterY);
  });
  showLoadingView();
}

// Created on first use, so setupUI() and initWebviewIfNeeded() get the same container whichever of
// them runs first.
const std::shared_ptr<VLBaseView>& Self::webViewContainer() {
  if (!webViewContainer_) {
    webViewContainer_ = std::make_shared<VLBaseView>();
    webViewContainer_->setTranslatesAutoresizingMaskIntoConstraints(false);
    webViewContainer_->setCornerRadius(kCornerRadius);
    webViewContainer_->setVlBackgroundColor(StarlingColor::vlBackground());
    // Without clipping, the square corners of the page would show beyond the rounded ones.
    webViewContainer_->layer().masksToBounds = true;
    webViewContainer_->setContentCompressionResistancePriority(kResistance, NSLayoutConstraintOrientationHorizontal);
    webViewContainer_->setContentCompressionResistancePriority(kResistance, NSLayoutConstraintOrientationVertical);
  }
  return webViewContainer_;
}

const std::shared_ptr<VLWebLoadingView>& Self::loadingView() {
  if (!loadingView_) {
    loadingView_ = std::make_shared<VLWebLoadingView>("");
    loadingView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    loadingView_->setVlBackgroundColor(StarlingColor::vlBackground());
    loadingView_->setCornerRadius(kCornerRadius);
  }
  return loadingView_;
}

const std::string& Self::domain() {
  // An empty host is kept too: the optional records that the lookup was done, not that it found
  // something.
  if (!domain_) domain_ = VLWebViewEssentials::extractHost(VLSTPTHelper::VeltDomain().value_or(""));
  return *domain_;
}

void Self::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillDisappear();
  if (webView_) VLUnifyWebViewService::shareInstance()->destroyUnifyWebView(webView_);
  // Clearing the pointer makes initWebviewIfNeeded() create a new web view at the next load, and
  // makes late callbacks from the old one fail the identity checks below.
  webView_ = nullptr;
  VLSettingLog("_webView = %s", "(null)");
}

// Modes.

void VLVideoRecognitionWebView::createImageRecognition() { loadMode(kEnroll.action, kEnroll.width, kEnroll.height); }
void Self::updateImageRecognition() { loadMode(kUpdate.action, kUpdate.width, kUpdate.height); }
void Self::deleteImageRecognition() { loadMode(kDelete.action, kDelete.width, kDelete.height); }

// A domain that is empty, not https or without a host builds no address:
// the page shows its error state and the token goes nowhere.
void Self::loadMode(const char* action, double width, double height) {
  VL_CHECK_MAIN_THREAD();
  // Done before the address is built, so the window has the mode's size even when the load ends in
  // an error.
  updateWebViewSize(width, height);
  auto base = webDomain();
  std::string address;
  if (!VLNetUtilsHelper::httpsHost(base).empty()) address = NSStringWithFormat(kBaseAddress, base.c_str()) + action;
  // An empty address is passed on as well: it replaces the previous one, so the refresh button
  // cannot bring back the page of an earlier mode.
  loadRequest(address);
}

void Self::loadRequest(const std::string& url) {
  VL_CHECK_MAIN_THREAD();
  // Stored before anything can fail, because the error page's refresh button loads this address
  // again.
  requestUrl_ = url;
  // Comes before the empty check because the error page is drawn by the web view, which must exist
  // by then.
  if (!initWebviewIfNeeded()) return;
  if (IsEmptyString(url)) {
    showErrorView(0);
    return;
  }
  VLSettingLog("url = %s", url.c_str());
  // The cookie must be in place before navigation starts, or the first request would go out
  // without the session.
  setSessionCookie();
  showLoadingView();
  webView_->navigate(VLUnifyWebViewNavigatePara{url, {}});
}

// Needs an existing web view, so call it only after initWebviewIfNeeded() has succeeded. The token
// is fetched again for each load, while the cookie's host is the one kept by domain().
void Self::setSessionCookie() {
  webView_->addOrUpdateCookie(kCookieName, webSessionToken(), domain(), kCookiePath, false, false);
}

// Returns true at once when a web view exists, so repeated loads share it. When creation fails,
// the error state is already set on return and the caller only has to stop.
bool Self::initWebviewIfNeeded() {
  if (webView_) return true;
  auto configuration = std::make_shared<VLUnifyWebViewConfiguration>();
  configuration->webViewType = kWebViewType;
  configuration->moduleType = kModuleType;
  configuration->instanceName = kInstanceName;
  configuration->enableMediaDevices = true;
  configuration->enableFullScreen = true;
  configuration->tabFocusesLinks = true;
  webView_ = VLUnifyWebViewService::shareInstance()->createUnifyWebView(configuration);
  if (!webView_) {
    showErrorView(0);
    return false;
  }
  // Requires the controller to be owned by a shared pointer, since shared_from_this() throws
  // otherwise.
  webView_->setDelegate(std::dynamic_pointer_cast<VLUnifyWebViewDelegate>(shared_from_this()));
  auto container = webViewContainer();
  webView_->setParentView(container);
  if (auto view = webView_->getContainerView()) {
    view->setFrame(container->bounds());
    view->setAutoresizingMask(kFollowContainer);
    view->setWantsLayer(true);
    view->layer().cornerRadius = kCornerRadius;
    view->layer().masksToBounds = true;
  }
  // A clear web view lets the container's themed background show until the page paints its own.
  webView_->configBackgroundColor(NSColor::clearColor());
  return true;
}

// Display states.

void Self::showLoadingView() {
  // Before the view is loaded there is nothing to switch; setupUI() shows the loading view itself
  // once it is.
  if (!isViewLoaded()) return;
  webViewContainer()->setHidden(true);
  loadingView()->setHidden(false);
  isWebViewReady_ = false;
}

void Self::showWebView() {
  if (!isViewLoaded()) return;
  webViewContainer()->setHidden(false);
  loadingView()->setHidden(true);
  isWebViewReady_ = true;
}

void Self::showErrorView(std::int64_t code) {
  // The container is shown because the error page is drawn inside it.
  if (isViewLoaded()) {
    webViewContainer()->setHidden(false);
    loadingView()->setHidden(true);
  }
  // Code 0 shows page type 12 with a code of 0. Any other code serves as both the page type and
  // the reported code, so 5 gives type 5 with code 5.
  if (webView_) webView_->showErrorPage(code == 0 ? kGenericErrorPageType : code, VLUnifyWebViewErrorPageParam{code});
  isWebViewReady_ = false;
}

// Resizing and closing.

void Self::updateWebViewSize(double width, double height) {
  VL_CHECK_MAIN_THREAD();
  auto root = view();
  auto window = root->window();
  // With a visible window the whole window is resized around its centre. Otherwise only the root
  // view's frame changes, which gives the size to start from.
  if (window && window->isVisible()) {
    window->setFrame(aroundCentre(window->frame(), width, height));
    return;
  }
  root->setFrame(aroundCentre(root->frame(), width, height));
}

void Self::dismiss() {
  VL_CHECK_MAIN_THREAD();
  // The view is asked for only if it is loaded, so closing does not load it just to look for a
  // window.
  auto window = isViewLoaded() ? view()->window() : nullptr;
  auto* slot = dynamic_cast<VLAlertWindowHost*>(window.get());
  auto host = slot ? slot->hostWindow() : nullptr;
  // Either cast may give null when the page is shown in another kind of window. The clearing is
  // then skipped, but the dismiss block still runs.
  if (auto* attachment = dynamic_cast<VLAlertWindowHost*>(host.get())) attachment->setAlertView(nullptr);
  if (dismissBlock_) dismissBlock_();
}

void Self::evaluateJavaScriptToUnifySdk(const std::string& jsString) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("jsString:%s", jsString.c_str());
  // The string is placed in the call without quotes, so it must already be a valid JavaScript
  // expression, such as a JSON object.
  if (webView_) webView_->executeJavascript(NSStringWithFormat("unifySdk.native2js(%s)", jsString.c_str()));
}

// The web view's delegate.

void Self::onUnifyWebViewCreated(VLUnifyWebViewProtocol& webView, bool isSuccess) {
  VL_CHECK_MAIN_THREAD();
  // Compared by identity, so a late callback from a web view that has been replaced cannot put an
  // error over the current one.
  if (&webView == webView_.get() && !isSuccess) showErrorView(0);
}

// Navigation is not filtered here. The address is checked later, when the page sends a message or
// asks for the camera.
bool Self::onNavigateStart(VLUnifyWebViewProtocol&, const std::string&, DecisionHandler decisionHandler) {
  VL_CHECK_MAIN_THREAD();
  if (!decisionHandler) return false;
  decisionHandler(true);
  return true;
}

void Self::onNavigateFinish(VLUnifyWebViewProtocol& webView, const std::string& url, std::int32_t errorCode,
                            std::int32_t httpStatus) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("webView = %p, URL = %s, errorCode = %d, httpStatus = %d", static_cast<void*>(&webView),
               VLLogger::rotatePIINSString(url).c_str(), errorCode, httpStatus);
  // Success changes nothing here: the loading view stays until the page sends page_loaded.
  if (&webView == webView_.get() && errorCode != 0) showErrorView(errorCode);
}

bool Self::onBrowserCrashed(VLUnifyWebViewProtocol& webView, std::int32_t crashType, const std::string&) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("webView = %p crashType: %d", static_cast<void*>(&webView), crashType);
  showErrorView(0);
  return true;
}

bool Self::onErrorPageRefreshButtonClicked(VLUnifyWebViewProtocol&) {
  VL_CHECK_MAIN_THREAD();
  // Runs the full load again, so the session cookie is renewed and the loading view returns.
  loadRequest(requestUrl_);
  return true;
}

bool Self::isTrustedPage() const {
  if (!webView_) return false;
  auto expected = VLNetUtilsHelper::httpsHost(webDomain());
  // An empty expected host must be refused explicitly. Without that test, a missing domain and a
  // page that is not https would both give an empty host and compare equal.
  return !expected.empty() && VLNetUtilsHelper::httpsHost(webView_->getUrl()) == expected;
}

// Returns true for a message name it knows and false for refused, malformed or unknown ones. A
// resize with unusable sizes still counts as known, although nothing is resized.
bool Self::onRecvWebMessage(VLUnifyWebViewProtocol& webView, const std::string& message) {
  VL_CHECK_MAIN_THREAD();
  // Another page's text is not logged: it could write lines of its own.
  if (&webView != webView_.get() || !isTrustedPage()) {
    VLSettingLog("message refused: not from the recognition page, %zu bytes", message.size());
    return false;
  }
  VLSettingLog("onRecvWebMessage = %s", message.c_str());
  auto json = NSJSONSerialization::JSONObjectWithData(message);
  if (!json || !json->is_object()) return false;
  VLSettingLog("jsonDict = %s", json->dump().c_str());
  NSJSONPayload payload(*json);
  auto name = payload.string("functionName").value_or("");
  // Two message shapes are accepted: functionName with params, and apiName with args. The second
  // name is used when the first is missing or empty, and the arguments fall back separately.
  if (name.empty()) name = payload.string("apiName").value_or("");
  // Points into data that lives only for this call, so a handler must not keep it.
  const nlohmann::json* params = payload.value("params");
  if (!params) params = payload.value("args");
  auto logParams = [params] { VLSettingLog("functionParma = %s", params ? params->dump().c_str() : "(null)"); };
  if (name == "resize_webview") {
    logParams();
    onResizeMessage(params);
    return true;
  }
  if (name == "action_cancel" || name == "action_completed") {
    logParams();
    dismiss();
    return true;
  }
  if (name == "page_loaded") {
    logParams();
    showWebView();
    return true;
  }
  VLSettingLog("unknown message: %s", loggedName(name).c_str());
  return false;
}

// Only finite sizes of at least 1 count, and no larger than the screen.
void Self::onResizeMessage(const nlohmann::json* params) {
  if (!params || !params->is_object()) return;
  double width = sideOf(*params, "width"), height = sideOf(*params, "height");
  if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1) return;
  // Each side is limited separately, so the proportions may change: 5000 by 423 on a 1440 by 900
  // screen becomes 1440 by 423. With no screen the size is used as it is.
  if (auto screen = visibleScreenSize()) {
    width = std::min(width, screen->width);
    height = std::min(height, screen->height);
  }
  updateWebViewSize(width, height);
}

VLUnifyWebViewPermissionRequestResult Self::onPermissionRequested(VLUnifyWebViewProtocol& webView,
                                                                  const VLUnifyWebViewPermissionRequestParam& param) {
  VL_CHECK_MAIN_THREAD();
  // Starts as denied, so every early return and every status except authorized refuses the camera.
  VLUnifyWebViewPermissionRequestResult result{true, kPermissionDenied};
  if (&webView != webView_.get() || param.permissionType != kCameraPermission) return result;
  if (!isTrustedPage()) {
    VLSettingLog("camera refused: not the recognition page");
    return result;
  }
  switch (vl_authorizationStatusForMediaType(AVMediaTypeVideo)) {
    case AVAuthorizationStatusAuthorized:
      result.permissionState = kPermissionGranted;
      break;
    // The system prompt is answered later, so this request is still refused. The callback only
    // logs the choice; the page has to ask again to benefit from a granted one.
    case AVAuthorizationStatusNotDetermined:
      vl_requestAccessForMediaType(AVMediaTypeVideo,
                                   [](bool granted) { VLSettingLog("camera access granted = %d", granted ? 1 : 0); });
      break;
    default:
      break;
  }
  return result;
}
