/*
 * Hosts the diagnostics web page and carries messages between it and the engine. initWebview
 * requests the component and, on success, creates the web view and loads a developer page or the
 * bundled one, recording what it loaded in loadedUrl_ and loadedFolder_. Script messages and media
 * requests are checked against those two fields through isLoadedPage. A finished navigation lets
 * the manager hand its waiting requests to the engine. vcForceStopDiagnostic destroys the web view
 * and clears both fields, so the next opening starts from nothing.
 */
#include "NetworkDiagnostic/VLNetworkDiagnosticViewController.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "App/HostNotifications.h"
#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSWorkspace.h"
#include "Avocet/VLUnifyWebDataStoreHelper.h"
#include "Avocet/VLUnifyWebViewConfiguration.h"
#include "Avocet/VLUnifyWebViewService.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSJSONSerialization.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/VLThreadCheck.h"
#include "Kestrel/VQLanguageForCookie.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticAdapter.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"

namespace {
using A = NSLayoutConstraint::Attribute;

constexpr const char* kProcessDisplayName = "Network Diagnostic";
constexpr const char* kDeveloperFile = "~/Library/Preferences/vDiagnostic.plist";
constexpr const char* kDeveloperKey = "diagnostic.localHtmlPath";
constexpr const char* kPageFolder = "%s/vDiagnostic.bundle/Contents/Resources/dist";
constexpr const char* kPageFile = "%s/index.html";
constexpr const char* kLanguageScript = "window.__global_lang__='%s'";
constexpr const char* kFileScheme = "file://";
constexpr const char* kBackgroundToken = "BackgroundDefault";
constexpr VLDownloadType kDiagnosticsDownloadType = 3;
constexpr std::uint16_t kEscapeKey = 53;
constexpr NSRect kIndicatorFrame{{0, 0}, {40, 40}};
constexpr double kGrayWhite = 0.5;
constexpr std::int64_t kGranted = 1;
constexpr std::int64_t kDenied = 2;
constexpr std::array<std::string_view, 20> kPageNames{
    "StartDiagnostic", "StopDiagnostic", "GetBasicInfo", "ExportMemoryLog",       "ShowCertViewer",    "ExportCert",
    "History",         "LocalData",      "VisitHttp",    "SetAutosaveFile",       "OpenLogFolder",     "SetLogLevel",
    "SetMemlogLevel",  "GetLoginedUrls", "CustomizeCmd", "ExportDiagnosticsData", "RefreshWebviewApp", "MenuItemClick",
    "HealthyCheck",    "AboutInfo"};

std::shared_ptr<VLNetworkDiagnosticManager> manager() { return VLNetworkDiagnosticManager::sharedInstance(); }

// The search resumes behind the inserted text, so a replacement is never replaced again: "a///b"
// with "//" to "/" becomes "a//b", not "a/b". from must not be empty, since an empty text matches
// at every position and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Only absolute paths pass. The error_code overload makes an unreadable or missing path false
// instead of throwing.
bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && path.front() == '/' && std::filesystem::is_regular_file(path, ec);
}

// rfind with position 0 can match only at the start, so a long text is not searched through.
bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The local path a file address names, as the web view reads it: without
// query and fragment, percent-decoded and lexically normalised. None for
// another scheme, a bad escape or an escaped NUL.
std::optional<std::filesystem::path> localPathOfFileURL(const std::string& url) {
  if (!startsWith(url, kFileScheme)) return std::nullopt;
  std::string_view rest(url);
  rest.remove_prefix(std::string_view(kFileScheme).size());
  // With neither mark present the search gives npos, and substr then keeps the whole text.
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    char c = rest[i];
    if (c == '%') {
      // Both digits must lie inside the text before either is read. "%41" gives 4 and 1, so 4 * 16
      // + 1 = 65, the letter A; a trailing "%4" makes the whole address invalid.
      int high = i + 2 < rest.size() ? hexDigit(rest[i + 1]) : -1, low = high < 0 ? -1 : hexDigit(rest[i + 2]);
      if (low < 0) return std::nullopt;
      c = static_cast<char>(high * 16 + low);
      i += 2;
    }
    // A path with a NUL would end early wherever it is passed on as a C string, and so name a
    // different file from the one compared here.
    if (c == '\0') return std::nullopt;
    path += c;
  }
  if (path.empty() || path.front() != '/') return std::nullopt;
  // Normalising comes after decoding, so an escaped "%2e%2e" is resolved as ".." too. It works on
  // the text alone and does not read the disk: "/c/dist/../x" becomes "/c/x".
  return std::filesystem::path(path).lexically_normal();
}
}  // namespace

// Creation has two steps because init registers the controller with the router and needs a shared
// owner for that.
std::shared_ptr<VLNetworkDiagnosticViewController> VLNetworkDiagnosticViewController::make() {
  auto vc = std::make_shared<VLNetworkDiagnosticViewController>();
  vc->init();
  return vc;
}

void VLNetworkDiagnosticViewController::init() {
  activityIndicator_ = std::make_shared<NSProgressIndicator>(kIndicatorFrame);
  activityIndicator_->setStyle(NSProgressIndicatorStyle::Spinning);
  activityIndicator_->setControlSize(NSControlSizeRegular);
  activityIndicator_->setDisplayedWhenStopped(false);
  activityIndicator_->setHidden(true);
  VLRouterCenter::shared().registerTartget<VLLoginProtocol>(
      std::dynamic_pointer_cast<VLLoginProtocol>(strongSelf(this)));
  std::weak_ptr<VLNetworkDiagnosticViewController> weak = weakSelf(this);
  // The weak capture lets the controller go away while the observer is still registered; a late
  // notification then does nothing.
  NSNotificationCenter::defaultCenter().addObserver(this, kNoti_PTProcessWillTerminate, nullptr,
                                                    [weak](const NSNotification&) {
                                                      if (auto self = weak.lock()) self->cancelDiagnostic();
                                                    });
}

VLNetworkDiagnosticViewController::~VLNetworkDiagnosticViewController() {
  NSNotificationCenter::defaultCenter().removeObserver(this);
  // The web view service made the view, so it is also asked to destroy it.
  if (unifyWebView_) VLUnifyWebViewService::shareInstance()->destroyWebView(unifyWebView_);
}

void VLNetworkDiagnosticViewController::profilerOpenDiagnosticWindow() { manager()->showDiagnosticVC(true, false); }

void VLNetworkDiagnosticViewController::loadView() {
  // Same size as the manager's window; vc() then sets the frame from the window itself.
  setView(std::make_shared<VLBaseView>(NSRect{{0, 0}, {880, 600}}));
}

void VLNetworkDiagnosticViewController::viewWillAppear() {
  VLBaseViewController::viewWillAppear();
  auto v = view();
  v->setWantsLayer(true);
  v->layer().backgroundColor = StarlingColor::colorWithTokenName(kBackgroundToken);
}

void VLNetworkDiagnosticViewController::keyDown(const NSEvent& event) {
  // Escape closes the window, and the event still goes on to the base class like every other key.
  if (event.keyCode == kEscapeKey) manager()->hiddenDiagnosticVC();
  VLBaseViewController::keyDown(event);
}

void VLNetworkDiagnosticViewController::initIndicator() {
  auto v = view();
  // Called again on each load, so the spinner is added only if it is not already in this view.
  if (activityIndicator_->superview() != v) v->addSubview(activityIndicator_);
  auto bounds = v->bounds();
  // Recentred on every call, as the window may have been resized. In an 880 by 600 view the
  // 40-point spinner starts at (880 - 40) / 2 = 420 and (600 - 40) / 2 = 280.
  activityIndicator_->setFrame(
      {{(bounds.size.width - kIndicatorFrame.size.width) / 2, (bounds.size.height - kIndicatorFrame.size.height) / 2},
       kIndicatorFrame.size});
  activityIndicator_->setHidden(false);
  activityIndicator_->startAnimation();
}

void VLNetworkDiagnosticViewController::initWebview() {
  VL_CHECK_MAIN_THREAD();
  initIndicator();
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  if (!downloads) return VLSettingLog("[VLOndemandProtocol] Interface not available");
  std::weak_ptr<VLNetworkDiagnosticViewController> weak = weakSelf(this);
  // The page is loaded from the completion callback, so its files are in place first. The callback
  // holds the controller weakly, because a download can outlast it.
  downloads->downloadIfNeededForType(kDiagnosticsDownloadType, nullptr, nullptr,
                                     [weak](VLDownloadResult result, NSErrorPtr error) {
                                       auto self = weak.lock();
                                       if (!self) return;
                                       if (result != VLDownloadResultSucceeded) {
                                         VLSettingLog("diagnostic download result %d, %s", int(result),
                                                      error ? error->localizedDescription().c_str() : "");
                                         return;
                                       }
                                       // The web view must exist before loadHostUrl, which loads
                                       // nothing without one. createWebview keeps an existing
                                       // view, so a reload reuses it.
                                       self->createWebview();
                                       self->loadHostUrl();
                                       VLNetworkDiagnosticAdapter::notifyDiagnosticOnDemand();
                                     });
}

void VLNetworkDiagnosticViewController::createWebview() {
  // One web view at a time: a new one is made only after vcForceStopDiagnostic has cleared the
  // old.
  if (unifyWebView_) return;
  auto configuration = std::make_shared<VLUnifyWebViewConfiguration>();
  configuration->moduleType = kModuleType;
  configuration->processDisplayName = kProcessDisplayName;
  configuration->enableFullScreen = false;
  configuration->websiteDataStore = VLUnifyWebDataStoreHelper::shareInstance()->dataStoreWith(*configuration);
  auto root = view();
  unifyWebView_ = VLUnifyWebViewService::shareInstance()->createUnifyWebView(
      configuration, [root](const std::shared_ptr<NSView>& webView) {
        // The view joins the hierarchy before it is constrained, since constraints between two
        // views need a common ancestor.
        root->addSubview(webView);
        webView->setFrame({{0, 0}, root->bounds().size});
        vl_remakeConstraints(webView, [&](VLConstraintMaker& m) {
          m.top().equalTo(root, A::Top);
          m.left().equalTo(root, A::Left);
          m.bottom().equalTo(root, A::Bottom);
          m.right().equalTo(root, A::Right);
        });
      });
  if (!unifyWebView_) return VLSettingLog("diagnostic web view not made");
  unifyWebView_->configBackgroundColor(NSColor::colorWithWhite(kGrayWhite, 1));
  unifyWebView_->enableDrawsBackground(false);
  unifyWebView_->enableBackForwardNavigationGestures(true);
  // Set once the view is known to exist. Through this delegate come the script messages, the media
  // requests and the navigation callbacks.
  unifyWebView_->configDelegate(std::dynamic_pointer_cast<VLUnifyWebViewInstanceDelegate>(strongSelf(this)));
}

// Gives the address of a developer's own page if the preference file names one, and an empty text
// otherwise, which loadHostUrl takes as the signal to load the bundled page.
std::string VLNetworkDiagnosticViewController::debugHostUrl() const {
  auto plist =
      NSPropertyListSerialization::propertyListWithContentsOfFile(NSStringByExpandingTildeInPath(kDeveloperFile));
  if (!plist) return "";
  auto value = NSJSONPayload(*plist).string(kDeveloperKey);
  if (!value || value->empty()) return "";
  // Only a local file: a remote page must not get the native bridge.
  auto path = startsWith(*value, kFileScheme) ? value->substr(std::string_view(kFileScheme).size()) : *value;
  if (!isRegularFile(path)) {
    VLSettingLog("developer page refused, not a local file");
    return "";
  }
  return kFileScheme + path;
}

// Loads into the existing web view and records the page for isLoadedPage. A developer page takes
// precedence over the bundled one. If the component folder or its index.html is missing, nothing
// is loaded.
void VLNetworkDiagnosticViewController::loadHostUrl() {
  initIndicator();
  if (!unifyWebView_) return;
  if (auto debug = debugHostUrl(); !debug.empty()) {
    loadedUrl_ = debug;
    // With no folder recorded, isLoadedPage accepts the developer page's exact address and not its
    // neighbours.
    loadedFolder_.clear();
    unifyWebView_->loadURLWithRequestHeaders(debug, {});
    return;
  }
  auto components = VLNetworkDiagnosticAdapter::diagnosticComponetsPath();
  std::error_code ec;
  if (!components || !std::filesystem::exists(*components, ec)) return;
  // A component path ending in a slash would leave a double one: "/c/" gives
  // "/c//vDiagnostic.bundle/Contents/Resources/dist", which becomes
  // "/c/vDiagnostic.bundle/Contents/Resources/dist".
  auto folder = replaceAll(NSStringWithFormat(kPageFolder, components->c_str()), "//", "/");
  auto file = NSStringWithFormat(kPageFile, folder.c_str());
  if (!std::filesystem::exists(file, ec)) return;
  // Both fields are recorded before the load starts, so callbacks during the load already compare
  // against the new page.
  loadedUrl_ = kFileScheme + file;
  loadedFolder_ = folder;
  unifyWebView_->loadFileURL(loadedUrl_, folder);
}

// Decides whether an address belongs to the page this controller loaded. Either it equals
// loadedUrl_ exactly, or it names something below loadedFolder_. Before the first load and after a
// stop, loadedUrl_ is empty and every address is refused.
bool VLNetworkDiagnosticViewController::isLoadedPage(const std::string& url) const {
  if (loadedUrl_.empty()) return false;
  if (url == loadedUrl_) return true;
  if (loadedFolder_.empty()) return false;
  // A file inside the loaded folder, however the address spells its path.
  auto path = localPathOfFileURL(url);
  if (!path) return false;
  auto folder = std::filesystem::path(loadedFolder_).lexically_normal();
  // A folder ending in a slash has an empty last component, which no file's path would match at
  // that place; parent_path removes it.
  if (!folder.has_filename()) folder = folder.parent_path();
  // Compares whole path components, not characters. With the folder "/c/dist", "/c/dist/app.js"
  // passes, while "/c/dist2/app.js" differs at the third component. The folder itself, with or
  // without a final slash, is refused, because something must follow it.
  auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path->begin(), path->end());
  return inFolder == folder.end() && inPath != path->end() && !inPath->empty();
}

// Builds the call that delivers an engine message to the page. Only text that parses as JSON gets
// through, and it is written out again from the parsed value, so the script contains a JSON value
// and not the raw text.
std::optional<std::string> VLNetworkDiagnosticViewController::pageScriptForEngineText(const std::string& text) {
  auto data = NSJSONSerialization::JSONObjectWithData(text);
  if (!data) return std::nullopt;
  // Parsed again into ordered_json to keep the engine's key order, which the default json type
  // would sort: {"b":1,"a":2} stays in that order. The false argument makes a parse error a
  // discarded value instead of an exception.
  auto ordered = nlohmann::ordered_json::parse(text, nullptr, false);
  if (ordered.is_discarded()) return std::nullopt;
  // Indent -1 writes compact JSON, and non-ASCII characters stay as they are. The replace handler
  // substitutes invalid UTF-8, where the default handler would throw.
  return "veltSdk.native2js({\n\"data\":" + ordered.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
         "\n})";
}

void VLNetworkDiagnosticViewController::postDiagnosticMessageToWebview(const std::optional<std::string>& message) {
  // Engine messages that arrive after the web view has been destroyed are dropped here.
  if (!message || message->empty() || !unifyWebView_) return;
  auto script = pageScriptForEngineText(*message);
  if (!script) return VLSettingLog("engine message dropped, not JSON");
  unifyWebView_->runJavaScript(*script, nullptr);
}

void VLNetworkDiagnosticViewController::showFileExplorer(const std::optional<std::string>& path) {
  if (path) activateFile(*path);
}

void VLNetworkDiagnosticViewController::activateFile(const std::string& path) {
  std::error_code ec;
  // A path that does not exist, or cannot be checked, opens no Finder window.
  if (path.empty() || !std::filesystem::exists(path, ec)) return;
  NSWorkspace::sharedWorkspace().activateFileViewerSelectingURLs({path});
}

std::optional<std::string> VLNetworkDiagnosticViewController::getWebViewGuid() const {
  // No identifier without a web view; the bridge then leaves the engine's guid unchanged.
  if (!unifyWebView_) return std::nullopt;
  return std::to_string(unifyWebView_->webViewInstanceID());
}

// Stops the engine's work before removing the page it reports to. It may run twice in a row, as
// when cancelDiagnostic closes the window and windowWillClose calls it again: the second run finds
// no web view and skips the destruction.
void VLNetworkDiagnosticViewController::vcForceStopDiagnostic() {
  activityIndicator_->stopAnimation();
  activityIndicator_->setHidden(true);
  VLNetworkDiagnosticAdapter::forceStopDiagnostic();
  if (unifyWebView_) VLUnifyWebViewService::shareInstance()->destroyWebView(unifyWebView_);
  unifyWebView_ = nullptr;
  // Clearing both fields makes isLoadedPage refuse every address until the next load.
  loadedUrl_.clear();
  loadedFolder_.clear();
}

// Ends a run at logout or process end. Without a ready engine there is no run to end, and the
// window is left as it is.
void VLNetworkDiagnosticViewController::cancelDiagnostic() {
  if (!VLNetworkDiagnosticAdapter::diagnosticEnviromentReady()) return;
  manager()->setStartDiagnoseMeeting(false);
  vcForceStopDiagnostic();
  VLNetworkDiagnosticAdapter::clearHistory();
  manager()->hiddenDiagnosticVC();
}

void VLNetworkDiagnosticViewController::willLogout() {
  // Reset outside cancelDiagnostic, which returns early when the engine is not ready; the choice
  // to trust must not carry over to the next login.
  manager()->setTrustAnyway(false);
  cancelDiagnostic();
}

// True means drop. A message passes only if it is a JSON object whose functionName, or apiName
// when that is missing or empty, exactly equals an entry in kPageNames. The comparison is
// case-sensitive, so "startDiagnostic" is dropped.
bool VLNetworkDiagnosticViewController::shouldIgnoreScriptMessage(const std::optional<std::string>& body) {
  if (!body) return true;
  auto object = NSJSONSerialization::JSONObjectWithData(*body);
  if (!object || !object->is_object()) return true;
  NSJSONPayload payload(*object);
  auto name = payload.string("functionName");
  if (!name || name->empty()) name = payload.string("apiName");
  if (!name || name->empty()) return true;
  for (auto known : kPageNames)
    if (*name == known) return false;
  // Logs the size and not the content, which comes from the page.
  VLSettingLog("drop page message, %zu bytes", body->size());
  return true;
}

bool VLNetworkDiagnosticViewController::unifyWebViewShouldReceiveScriptMessage(NSObject& instance,
                                                                               const std::string& name) {
  (void)instance, (void)name;
  // Accepts every message at this stage; sender and name are checked on receipt.
  return true;
}

void VLNetworkDiagnosticViewController::unifyWebViewDidReceiveScriptMessage(NSObject& instance, const std::string& name,
                                                                            const std::string& body) {
  (void)instance, (void)name;
  // The sender is checked before the body is parsed, by the address the web view shows now. A page
  // reached by navigating away from the loaded one therefore gets no answer.
  if (!unifyWebView_ || !isLoadedPage(unifyWebView_->currentURL())) return VLSettingLog("skip, sender not allowed");
  if (shouldIgnoreScriptMessage(body)) return;
  // The engine has first claim on a message. The manager sees it only when no engine is ready, and
  // then acts on start and stop requests alone.
  if (!VLNetworkDiagnosticAdapter::onWebMessageRecieved(body)) manager()->judgeFunctionHandles(body);
}

bool VLNetworkDiagnosticViewController::unifyWebViewRequestMediaCaptureAuthorization(NSObject& instance,
                                                                                     std::int64_t mediaType,
                                                                                     const std::string& origin,
                                                                                     DecisionHandler decisionHandler) {
  (void)instance, (void)mediaType, (void)origin;
  // Without a handler there is nobody to answer, so false reports the request as not handled.
  if (!decisionHandler) return false;
  bool allowed = unifyWebView_ && isLoadedPage(unifyWebView_->currentURL());
  // The handler is called in both cases, so a refused request is answered too and not left
  // waiting.
  decisionHandler(allowed ? kGranted : kDenied);
  return true;
}

// The presence of a value is the permission; nullopt means refused.
std::optional<std::string> VLNetworkDiagnosticViewController::checkUserMediaPermission(const std::string& url) {
  if (!isLoadedPage(url)) return std::nullopt;
  return std::string(kMediaSalt);
}

bool VLNetworkDiagnosticViewController::unifyWebViewCheckUserMediaPermission(NSObject& instance, const std::string& url,
                                                                             const std::string& mainFrameURL,
                                                                             const std::string& frameIdentifier,
                                                                             MediaPermissionHandler decisionHandler) {
  (void)instance, (void)frameIdentifier;
  if (!decisionHandler) return false;
  // The frame and the page it sits in must both be the loaded page.
  auto salt = isLoadedPage(mainFrameURL) ? checkUserMediaPermission(url) : std::nullopt;
  // A refusal passes an empty salt together with false, so the second argument carries the
  // decision.
  decisionHandler(salt.value_or(""), salt.has_value());
  return true;
}

void VLNetworkDiagnosticViewController::unifyWebViewDidStartNavigationWithURL(NSObject& instance,
                                                                              const std::string& url) {
  (void)instance, (void)url;
  if (!unifyWebView_) return;
  // Set as the navigation starts, so that the page's scripts can find its language. With the
  // language "en" the script is window.__global_lang__='en'.
  unifyWebView_->runJavaScript(NSStringWithFormat(kLanguageScript, VQLanguageForCookie().c_str()), nullptr);
  unifyWebView_->runJavaScript(VLNetworkDiagnosticAdapter::webSocketWhilteListJsStr(), nullptr);
}

void VLNetworkDiagnosticViewController::unifyWebViewDidFinishNavigationWithURL(NSObject& instance,
                                                                               const std::string& url) {
  (void)instance, (void)url;
  // Requests made before the page existed are delivered now. Each handle method checks its own
  // flag, so a load with nothing waiting sends nothing to the engine.
  auto m = manager();
  m->setWebviewDidLoad(true);
  m->handleWhetherCertTest();
  m->handleRunTestMeeting();
  m->handleOpenDataViewerTab();
  activityIndicator_->stopAnimation();
  activityIndicator_->setHidden(true);
}

void VLNetworkDiagnosticViewController::unifyWebViewWebContentProcessDidTerminateWithReason(NSObject& instance,
                                                                                            int reason) {
  (void)instance, (void)reason;
  // The web view object outlives its content process, so the page is loaded again into the same
  // one, with the spinner shown until the navigation finishes.
  loadHostUrl();
}
