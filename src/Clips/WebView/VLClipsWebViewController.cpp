/*
 * Hosts one web view for the clips page and relays messages between that page and the owner, held
 * as a weak delegate. A load makes the web view on first need, notes the address's https host and
 * navigates. A message from the page passes the host check and JSON parsing before the owner is
 * asked to handle it, and the owner's replies go back as a script call wrapped around JSON. The
 * web view and the set of loaded hosts end together in resetAll, after which the next load starts
 * afresh.
 */
#include "Clips/WebView/VLClipsWebViewController.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "Avocet/VLUnifyWebViewService.h"
#include "Base/VLClipsConfig.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSJSONSerialization.h"
#include "Foundation/NSUserDefaults.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLNetUtilsHelper.h"
#include "Merlin/VLLogger.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLUtil.h"

namespace {
using A = NSLayoutConstraint::Attribute;

constexpr const char* kDefaultDisplayName = "Clips Default Web View";
constexpr const char* kScriptPrefix = "veltSdk.native2js(";
constexpr const char* kScriptSuffix = ")";
constexpr const char* kLoadingTitleKey = "LN_Getting_Velt_Clips_1162801";
constexpr const char* kLoadingSubtitleKey = "LN_Upgrade_Enjoy_Smoother_1162801";
constexpr const char* kJsCallIdKey = "jsCallId";
constexpr const char* kFunctionNameKey = "functionName";
constexpr const char* kApiNameKey = "apiName";
constexpr const char* kParamsKey = "params";
constexpr const char* kArgsKey = "args";
constexpr const char* kResultKey = "result";
constexpr const char* kReturnCodeKey = "returnCode";
constexpr int kReturnCodeOK = 0;
constexpr std::int64_t kWebViewTypeCEF = 2;
constexpr std::int64_t kWebViewTypeSystem = 4;
constexpr std::int64_t kDownloadNone = 1;
constexpr std::int64_t kDownloadShowDialog = 2;
// Compared with a lower-cased extension without its dot, so new entries must be written the same
// way.
constexpr std::array<const char*, 2> kRefusedExtensions{"exe", "pkg"};
// What a client that keeps no logs leaves in the page's context menu.
constexpr std::array<std::int64_t, 3> kNoLogMenuIds{8, 13, 14};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The lower-cased extension of the address's file name ("" without one).
std::string pathExtensionOf(const std::string& url) {
  // The query and fragment go first, so a dot or slash inside them cannot pass for part of the
  // file name: "a/Setup.PKG?v=1.2" becomes "a/Setup.PKG", then "Setup.PKG", and yields "pkg".
  auto path = url.substr(0, url.find_first_of("?#"));
  auto name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  auto dot = name.rfind('.');
  return dot == std::string::npos ? "" : lowered(name.substr(dot + 1));
}

// The pointer belongs to the caller's string and is good only while that optional lives unchanged,
// as it does within one log call.
const char* orNone(const std::optional<std::string>& text) { return text ? text->c_str() : "(none)"; }
}  // namespace

// A virtual call made in a destructor runs this class's resetAll, so a subclass override is not
// reached here and a subclass must release its own state itself.
VLClipsWebViewController::~VLClipsWebViewController() { resetAll(); }

void VLClipsWebViewController::viewDidLoad() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidLoad();
  auto root = std::dynamic_pointer_cast<VLBaseView>(view());
  // Without a VLBaseView as root the container is never attached, so a web view made later would
  // have a parent that this method has not placed in the window's view tree.
  if (!root) return VLSettingClipsLog("ABORT - view is nil or not VLBaseView");
  root->setVlBackgroundColor(backgroundColor());
  auto container = webViewContainer();
  root->addSubview(container);
  // Pinning all four edges makes the container follow the root's size.
  vl_remakeConstraints(container, [&](VLConstraintMaker& m) {
    m.top().equalTo(root, A::Top);
    m.left().equalTo(root, A::Left);
    m.bottom().equalTo(root, A::Bottom);
    m.right().equalTo(root, A::Right);
  });
}

// Made on first use because either viewDidLoad or the first load may need it first; both then get
// the same container. The colour is read once here, so an owner set later does not recolour it.
const std::shared_ptr<VLBaseView>& VLClipsWebViewController::webViewContainer() {
  if (!webViewContainer_) {
    webViewContainer_ = std::make_shared<VLBaseView>();
    webViewContainer_->setVlBackgroundColor(backgroundColor());
  }
  return webViewContainer_;
}

// Replaces the stored pointer and nothing more: a container already added to the root, or already
// given to the web view as parent, stays where it is. Call it before viewDidLoad and before the
// first load.
void VLClipsWebViewController::setWebViewContainer(std::shared_ptr<VLBaseView> container) {
  webViewContainer_ = std::move(container);
}

// Reads the subclass hooks and the owner at the moment a web view is made. Later changes to them
// do not reach an existing web view; it takes resetAll and a new load to apply them.
std::shared_ptr<VLUnifyWebViewConfiguration> VLClipsWebViewController::makeConfiguration() {
  bool cef = VLClipsConfig::isClipsCEFWebKernelEnabled();
  auto c = std::make_shared<VLUnifyWebViewConfiguration>();
  // CEF needs both the config switch on and disableCEF() false; any other combination gives the
  // system kind. With the switch on and disableCEF() true, for example, the type is 4.
  c->webViewType = cef && !disableCEF() ? kWebViewTypeCEF : kWebViewTypeSystem;
  c->moduleType = moduleType();
  c->processDisplayName = processDisplayname();
  c->enableFullScreen = true;
  c->enableFullScreenObserver = true;
  c->enableContextMenu = true;
  c->showLoadingView = true;
  c->showProblemReportButton = supportProblemReport();
  c->allowDownloadsInNavigation = true;
  c->transparentBackground = true;
  // Depends on the config switch alone, not on the type chosen above.
  if (cef) c->silentEngineDownload = true;
  return c;
}

// Returns a reference to the member itself, so a resetAll that runs while a caller still holds the
// reference turns it null under that caller. A failed creation is not remembered: the next call
// tries again.
const std::shared_ptr<VLUnifyWebViewProtocol>& VLClipsWebViewController::unifyWebView() {
  if (webView_) return webView_;
  webView_ = VLUnifyWebViewService::shareInstance()->createUnifyWebView(makeConfiguration());
  VLSettingClipsLog("createUnifyWebView, web view %s", webView_ ? "made" : "nil");
  if (!webView_) return webView_;
  // Parent and delegate are set before the web view is returned, hence before startLoadWithUrl can
  // navigate, so the callbacks for the first page already have a receiver.
  webView_->setParentView(webViewContainer());
  webView_->setDelegate(std::dynamic_pointer_cast<VLUnifyWebViewDelegate>(strongSelf(this)));
  if (VLClipsConfig::isClipsCEFWebKernelEnabled())
    webView_->configureDownloadView({localizedString(kLoadingTitleKey), localizedString(kLoadingSubtitleKey)});
  return webView_;
}

void VLClipsWebViewController::destroyUnifyWebView() {
  VLSettingClipsLog("destroyUnifyWebView");
  resetAll();
}

// May be called repeatedly; without a web view it does nothing. Returning early leaves no stale
// hosts behind, since startLoadWithUrl adds a host only once a web view exists. Clearing the set
// withdraws the bridge permission those loads had given.
void VLClipsWebViewController::resetAll() {
  if (!webView_) return;
  VLUnifyWebViewService::shareInstance()->destroyUnifyWebView(webView_);
  webView_ = nullptr;
  loadedHosts_.clear();
}

void VLClipsWebViewController::setFocus(bool focus) {
  if (webView_) webView_->setFocus(focus);
}

// Goes blank only when a web view exists; otherwise the load would create one just to show an
// empty page. The web view and the loaded hosts are kept.
void VLClipsWebViewController::resetURL() {
  if (webView_) startLoadWithUrl(std::string(kClipsWebViewEmptyURL));
}

// The blank page does not count as an address: after resetURL the web view's home address is
// returned if it has one, else nothing.
std::optional<std::string> VLClipsWebViewController::currentURLStr() const {
  if (!webView_) return std::nullopt;
  if (auto url = webView_->getUrl(); !url.empty() && url != kClipsWebViewEmptyURL) return url;
  if (auto home = webView_->getHomeUrl(); !home.empty()) return home;
  return std::nullopt;
}

// Follows currentURLStr, so a blank page with a usable home address is reported as not blank. The
// comparison with the empty address still matters when the home address itself is "about:blank".
bool VLClipsWebViewController::isBlank() const {
  auto url = currentURLStr();
  return !url || url->empty() || *url == kClipsWebViewEmptyURL;
}

std::optional<std::string> VLClipsWebViewController::webViewID() const {
  if (!webView_) return std::nullopt;
  return webView_->getGuid();
}

// The owner is asked only if it says it has a colour, because the delegate's default method
// returns an empty NSColor rather than a usable choice.
NSColor VLClipsWebViewController::backgroundColor() {
  auto owner = delegate();
  if (owner && owner->respondsToClipsWebVCBackgroundColor()) return owner->clipsWebVCBackgroundColor();
  return StarlingColor::vlBackground();
}

// Used when the web view is configured, so the owner has to be set before the first load;
// otherwise the default name is used for that web view's lifetime.
std::string VLClipsWebViewController::processDisplayname() {
  auto owner = delegate();
  return owner ? owner->clipsWebVCProcessDisplayname() : kDefaultDisplayName;
}

// The weak owner is locked into a local and so stays alive during the call. With no owner the
// answer is false, which onRecvWebMessage reports as not handled.
bool VLClipsWebViewController::processJSBridgeMsgWithFunction(const std::string& function,
                                                              const std::optional<std::string>& jsCallID,
                                                              const std::optional<nlohmann::json>& params) {
  auto owner = delegate();
  return owner && owner->clipsWebVCProcessJSBridgeMsgWithFunction(function, jsCallID, params);
}

void VLClipsWebViewController::startLoadWithUrl(const std::optional<std::string>& url) {
  VL_CHECK_MAIN_THREAD();
  VLSettingClipsLog("startLoadWithUrl %s, web view %s", url ? VLLogger::rotatePIINSString(*url).c_str() : "(nil)",
                    webView_ ? "yes" : "no");
  if (!url || url->empty()) return VLSettingClipsLog("ABORT - url is Empty");
  const auto& web = unifyWebView();
  if (!web) return;
  // Skips only while that same address is still loading; once it has finished, asking for it again
  // navigates again and so works as a reload.
  if (web->isLoading() && currentURLStr() == *url) return VLSettingClipsLog("SKIP - already loading same url");
  // Recorded before navigating, so the page's first message already finds its host. Hosts add up
  // over successive loads until resetAll. An address that yields no https host adds nothing and
  // gains no bridge access through this set.
  if (auto host = VLNetUtilsHelper::httpsHost(*url); !host.empty()) loadedHosts_.insert(host);
  web->navigate({*url, {}});
}

// Without a result nothing is sent, so the page gets no answer to that call. A missing call id
// becomes an empty string. For id "7" and result {"ok":true} the script is
// veltSdk.native2js({"jsCallId":"7","result":{"ok":true},"returnCode":0}).
void VLClipsWebViewController::responseWithJsCallID(const std::optional<std::string>& jsCallID,
                                                    const std::optional<nlohmann::json>& resultDictionary) {
  if (!resultDictionary) return;
  nlohmann::json reply{
      {kJsCallIdKey, jsCallID.value_or("")}, {kResultKey, *resultDictionary}, {kReturnCodeKey, kReturnCodeOK}};
  std::string text;
  try {
    // dump() throws when a string in the result is not valid UTF-8; catching it here drops the
    // reply instead of letting the exception leave the controller.
    text = reply.dump();
  } catch (const nlohmann::json::exception& e) {
    return VLSettingClipsLog("json parse failed, %s", e.what());
  }
  evaluateWithJavaScriptString(text);
}

void VLClipsWebViewController::evaluateWithJavaScriptString(const std::optional<std::string>& text) {
  if (!text) return;
  // The text is pasted unquoted and unescaped between the brackets, so it must already be a valid
  // JavaScript expression such as JSON. Without a web view nothing runs, though the length is
  // still logged.
  if (webView_) webView_->executeJavascript(kScriptPrefix + *text + kScriptSuffix);
  // The owner's text may carry the app's tokens: its length only.
  VLSettingClipsLog("evaluateWithJavaScriptString, %zu bytes", text->size());
}

// Both navigation callbacks end here. The handler is called once, before returning, and approves;
// false means there was no handler to answer.
bool VLClipsWebViewController::decideNavigation(const DecisionHandler& decisionHandler) {
  if (!decisionHandler) {
    VLSettingClipsLog("no decisionHandler");
    return false;
  }
  decisionHandler(true);
  return true;
}

bool VLClipsWebViewController::onNavigateStart(VLUnifyWebViewProtocol& webView, const std::string& url,
                                               DecisionHandler decisionHandler) {
  (void)webView, (void)url;
  return decideNavigation(decisionHandler);
}

bool VLClipsWebViewController::onIframeNavigateStart(VLUnifyWebViewProtocol& webView, const std::string& url,
                                                     DecisionHandler decisionHandler) {
  (void)webView, (void)url;
  return decideNavigation(decisionHandler);
}

// Judges by the address the web view reports now, not by anything in the message. An address
// without an https host is refused before either list is looked at.
bool VLClipsWebViewController::senderAllowed() const {
  auto host = webView_ ? VLNetUtilsHelper::httpsHost(webView_->getUrl()) : "";
  if (host.empty()) return false;
  if (loadedHosts_.count(host)) return true;
  auto allowed = NSUserDefaults::standardUserDefaults().objectForKey(kAllowedHostsKey);
  if (!allowed.is_array()) return false;
  return std::any_of(allowed.begin(), allowed.end(),
                     [&](const nlohmann::json& h) { return h.is_string() && lowered(h.get<std::string>()) == host; });
}

// The host check comes before parsing, so text from a refused page never reaches the JSON parser.
// True is returned only when the owner handled the request.
bool VLClipsWebViewController::onRecvWebMessage(VLUnifyWebViewProtocol& webView, const std::string& message) {
  VL_CHECK_MAIN_THREAD();
  (void)webView;
  // A refused sender's text is not logged: it could write lines of its own.
  if (!senderAllowed()) {
    VLSettingClipsLog("skip, sender not allowed, %zu bytes", message.size());
    return false;
  }
  auto object = NSJSONSerialization::JSONObjectWithData(message);
  if (!object || !object->is_object()) {
    VLSettingClipsLog("skip, not a JSON object, %zu bytes", message.size());
    return false;
  }
  return processJSBridgeMsgObject(*object);
}

// "functionName" wins over "apiName", and "params" over "args", but a parameter value counts only
// if it is an object. {"apiName":"open","params":[1],"args":{"a":1}} therefore calls "open" with
// {"a":1}; with neither an object, the owner gets no parameters.
bool VLClipsWebViewController::processJSBridgeMsgObject(const nlohmann::json& message) {
  NSJSONPayload payload(message);
  auto name = payload.string(kFunctionNameKey);
  if (!name) name = payload.string(kApiNameKey);
  if (!name) {
    VLSettingClipsLog("skip, no function name");
    return false;
  }
  auto jsCallID = payload.string(kJsCallIdKey);
  std::optional<nlohmann::json> params;
  if (const auto* p = payload.value(kParamsKey); p && p->is_object())
    params = *p;
  else if (const auto* a = payload.value(kArgsKey); a && a->is_object())
    params = *a;
  if (!processJSBridgeMsgWithFunction(*name, jsCallID, params)) {
    VLSettingClipsLog("skip, not clips function, pass to unify web view. %s jsCallId %s", name->c_str(),
                      orNone(jsCallID));
    return false;
  }
  VLSettingClipsLog("processed %s jsCallId %s", name->c_str(), orNone(jsCallID));
  return true;
}

VLUnifyWebViewDownloadDecision VLClipsWebViewController::onBeforeDownload(
    VLUnifyWebViewProtocol& webView, const VLUnifyWebViewDownloadParam* downloadParam) {
  (void)webView;
  // Starts as a refusal, so the early returns below need not set anything.
  VLUnifyWebViewDownloadDecision decision{kDownloadNone};
  if (!downloadParam || downloadParam->downloadUrl.empty()) {
    VLSettingClipsLog("invalid downloadUrl");
    return decision;
  }
  auto extension = pathExtensionOf(downloadParam->downloadUrl);
  if (std::any_of(kRefusedExtensions.begin(), kRefusedExtensions.end(),
                  [&](const char* refused) { return extension == refused; })) {
    VLSettingClipsLog("invalid pathExtension");
    return decision;
  }
  VLSettingClipsLog("Show Download Dialog");
  decision.downloadType = kDownloadShowDialog;
  return decision;
}

std::shared_ptr<VLUnifyWebViewContextMenu> VLClipsWebViewController::onBeforeContextMenu(
    VLUnifyWebViewProtocol& webView, std::shared_ptr<VLUnifyWebViewContextMenu> menu) {
  (void)webView;
  if (!menu) {
    VLSettingClipsLog("no menu");
    return nullptr;
  }
  // Clients that keep logs get the menu unchanged. For the others it is filtered in place, in the
  // same object the caller passed: items 3, 8 and 13 shrink to 8 and 13.
  if (!VLLogger::isNoLogClient() || !menu->items) return menu;
  std::erase_if(*menu->items, [](const VLUnifyWebViewContextMenuItem& item) {
    return std::find(kNoLogMenuIds.begin(), kNoLogMenuIds.end(), item.menuId) == kNoLogMenuIds.end();
  });
  return menu;
}
