/*
 * Hosts a web app in a settings page, from finding its id to tearing its web view down.
 * viewDidLoad and the refresh button both enter loadWebViewDataWhenAppIdReady, which either goes
 * on to loadWebViewData or polls on a timer until an id turns up. loadWebViewData makes the web
 * view once, asks the service for the app's context and loads its home address; navigation
 * callbacks then switch between spinner, page and error view. Closures given to timers, views and
 * the service hold the page weakly, so a pending one does not keep it alive.
 */
#include "VirtualEffects/View/VLAIImageWebViewController.h"

#include <cstdio>

#include "App/IVappConfAPI.h"
#include "App/VLVAppWebViewService.h"
#include "App/VLVappConfProtocol.h"
#include "App/VLVappHelperProtocol.h"
#include "App/VQApplication.h"
#include "Foundation/NSClassFromString.h"
#include "Foundation/NSString.h"
#include "Foundation/VLClassName.h"
#include "Foundation/VLThreadCheck.h"
#include "Merlin/VLLogger.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

namespace {
// The class as its lines name it, in the destructor too.
constexpr const char* kLogName = VLClassName<VLAIImageWebViewController>;

// Works on a copy of the list, since removeFromSuperview changes the view's own list during the
// loop.
void removeAllSubviews(NSView& view) {
  auto subviews = view.subviews();
  for (const auto& sub : subviews) sub->removeFromSuperview();
}
}  // namespace

// An id given by the caller is used as it is; an empty one is looked up here once. If that fails
// too, appId_ stays empty and the search goes on when the view loads.
std::shared_ptr<VLAIImageWebViewController> VLAIImageWebViewController::initWithAppId(
    const std::optional<std::string>& appId) {
  std::shared_ptr<VLAIImageWebViewController> page(new VLAIImageWebViewController);
  // 1 stands for a standalone meeting run and 0 for the rest; lookUpAppId picks its source by this
  // value, and the service gets it with the context request.
  page->appType_ = VQApplication::isRunAsStandaloneMeeting() ? 1 : 0;
  std::optional<std::string> id = appId;
  if (IsEmptyString(id)) id = lookUpAppId(page->appType_);
  page->isRemoteUrl_ = true;
  page->webViewInited_ = false;
  page->appId_ = id.value_or(std::string());
  return page;
}

VLAIImageWebViewController::~VLAIImageWebViewController() {
  char address[32];
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
  log("dealloc", std::string("<") + kLogName + "," + address + ">,-[" + kLogName + " dealloc]");
  cleanUp();
}

// The default line argument is evaluated at the call, so an entry carries the caller's line. The
// selector is passed by hand and has to be kept in step when a method is renamed.
void VLAIImageWebViewController::log(const char* selector, const std::string& message, int line) const {
  VLLogger::getLogger()->infoLog(message, "VeltSetting", std::string("-[") + kLogName + " " + selector + "]", line);
}

// Asks the conference API for type 1 and the helper service otherwise. A missing service, an
// unsupported call or an empty answer all mean "not yet" to the callers, which turn nullopt into
// an empty string.
std::optional<std::string> VLAIImageWebViewController::lookUpAppId(std::int64_t appType) {
  auto& router = VLRouterCenter::shared();
  if (appType == 1) {
    auto conf = router.singletonForProtocol<VLVappConfProtocol>();
    if (!conf || !conf->respondsToGetConfVappAPI()) return std::nullopt;
    auto* api = conf->getConfVappAPI();
    if (!api) return std::nullopt;
    Bsk::CStringT<char> id, extra;
    if (!api->GetVBAppInfo(id, extra) || id.IsEmpty()) return std::nullopt;
    // stringWithUTF8String: answers nil for other bytes, which reads as empty.
    return NSStringIsValidUTF8(id.str()) ? id.str() : std::string();
  }
  auto helper = router.singletonForProtocol<VLVappHelperProtocol>();
  if (!helper || !helper->respondsToGetVBAppId()) return std::nullopt;
  return helper->getVBAppId();
}

// The class is found by name at run time, so callers have to handle null: the class may be absent,
// lack a shared instance or give an object of another type.
std::shared_ptr<VLVAppWebViewService> VLAIImageWebViewController::vAppWebViewService() {
  auto cls = NSClassFromString(VLVAppWebViewService::kClassName);
  if (!cls || !cls->shareInstance) return nullptr;
  return std::dynamic_pointer_cast<VLVAppWebViewService>(cls->shareInstance());
}

void VLAIImageWebViewController::loadView() {
  // initWebView and layoutPlaceholderViews cast view() to VLBaseView without a check, so the root
  // has to stay of that type.
  auto root = std::make_shared<VLBaseView>();
  root->setController(weakSelf(this));
  setView(root);
}

void VLAIImageWebViewController::viewDidLoad() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidLoad();
  loadWebViewDataWhenAppIdReady();
}

// Made on first use, so callers need no set-up order; it starts hidden and starLoadingIndicator
// shows it.
const std::shared_ptr<NSProgressIndicator>& VLAIImageWebViewController::loadIndicator() {
  if (!loadIndicator_) {
    auto spinner = std::make_shared<NSProgressIndicator>(NSRect{});
    spinner->setStyle(NSProgressIndicatorStyle::Spinning);
    spinner->setControlSize(NSControlSizeRegular);
    spinner->setFrameSize(kIndicatorSize);
    // Not drawn while stopped (displayedWhenStopped NO).
    spinner->setHidden(true);
    loadIndicator_ = std::move(spinner);
  }
  return loadIndicator_;
}

const std::shared_ptr<VLErrorView>& VLAIImageWebViewController::errorView() {
  if (!errorView_) {
    auto weak = weakSelf(this);
    errorView_ = VLErrorView::initWithTarget(weak, [weak] {
      if (auto self = weak.lock()) self->didPressRefreshButtonOnErrorView();
    });
    errorView_->setHidden(true);
  }
  return errorView_;
}

// Safe to enter again from the refresh button: a known id goes straight to the load, an unknown
// one is looked up once more before a new wait begins.
void VLAIImageWebViewController::loadWebViewDataWhenAppIdReady() {
  VL_CHECK_MAIN_THREAD();
  if (appId_.empty()) appId_ = lookUpAppId(appType_).value_or(std::string());
  if (!appId_.empty()) {
    loadWebViewData();
    return;
  }
  log("loadWebViewDataWhenAppIdReady", "AI image app id not available yet, waiting for the lookup");
  // No web view exists yet on the first wait, so the spinner and error view have to be put into
  // the page here to be seen.
  layoutPlaceholderViews();
  starLoadingIndicator();
  startWaitingForAppId();
}

void VLAIImageWebViewController::startWaitingForAppId() {
  if (!appIdTimer_) appIdTimer_ = std::make_unique<VLTimer>(kAppIdInterval);
  // Drops a wait that is still running, so a retry starts again at the first check and two timers
  // never poll side by side.
  appIdTimer_->removeTimerWithTarget(this);
  log("startWaitingForAppId", "Start waiting for the AI image app id");
  appIdFires_ = 0;
  auto weak = weakSelf(this);
  // Checks once per second, up to 20 times. An id found on fire 3 stops the timer and loads the
  // page; if fires 1 to 20 all find none, the twentieth shows the error view, whose refresh button
  // can start another wait.
  appIdTimer_->addTimer(this, kAppIdTimerName, kAppIdInterval, kAppIdChecks, [weak](std::uint64_t fire, bool* stop) {
    auto self = weak.lock();
    // Ends the wait when the page is gone or when its web view was already set up by another path.
    if (!self || self->webViewInited_) {
      *stop = true;
      return;
    }
    self->appIdFires_ = fire;
    self->appId_ = lookUpAppId(self->appType_).value_or(std::string());
    if (!self->appId_.empty()) {
      *stop = true;
      self->log("startWaitingForAppId", "AI image app id resolved after " + std::to_string(fire) + " check(s)");
      self->loadWebViewData();
      return;
    }
    if (fire < kAppIdChecks) return;
    // The last fire: the timer ends by itself.
    self->log("startWaitingForAppId", "AI image app id never became available, offering retry");
    self->stopLoadingIndicatorNeedShowError(true);
  });
}

void VLAIImageWebViewController::stopWaitingForAppId() {
  if (appIdTimer_) appIdTimer_->removeTimerWithTarget(this);
}

// Needs an id and ignores the call without one. The wait is ended first, so a later fire cannot
// start a second load; a repeated call keeps the existing web view and asks for a new context.
void VLAIImageWebViewController::loadWebViewData() {
  VL_CHECK_MAIN_THREAD();
  if (appId_.empty()) {
    log("loadWebViewData", "loadWebViewData without an app id, ignoring");
    return;
  }
  stopWaitingForAppId();
  initWebViewIfNeeded();
  // Comes after the web view is set up, because that step lays out the spinner and error view this
  // call shows and hides.
  starLoadingIndicator();
  auto service = vAppWebViewService();
  if (!service) return;
  auto weak = weakSelf(this);
  service->getAppContextWithAppId(appId_, appType_, nullptr,
                                  [weak](std::optional<VLVappContext> context, NSErrorPtr error) {
                                    // The platform completes on the main thread; the page touches views here.
                                    VL_CHECK_MAIN_THREAD();
                                    // The answer may arrive after the page was closed; it is then
                                    // dropped.
                                    auto self = weak.lock();
                                    if (!self) return;
                                    if (context && !error)
                                      self->loadHomeUrlWithContent(*context);
                                    else
                                      self->stopLoadingIndicatorNeedShowError(true);
                                  });
}

void VLAIImageWebViewController::initWebViewIfNeeded() {
  if (webViewInited_) return;
  // Set before the work, so a call that comes back in while the web view is being made does not
  // make another.
  webViewInited_ = true;
  initWebView();
}

std::shared_ptr<VLVAppWebViewConfiguration> VLAIImageWebViewController::webViewCustomConfiguration() {
  auto cls = NSClassFromString(VLVAppWebViewService::kConfigurationClassName);
  auto made = cls && cls->make ? std::dynamic_pointer_cast<VLVAppWebViewConfiguration>(cls->make()) : nullptr;
  if (!made) return nullptr;
  made->processDisplayName = kProcessDisplayName;
  made->appType = appType_;
  made->websiteDataStore = dataStoreHelper()->dataStoreWith(*made);
  made->appId = appId_;
  made->isLauncherApp = false;
  made->usedForAuthorize = false;
  made->appLocation = kAppLocation;
  // Kept because cleanUp needs the configuration to find the data store and to ask whether another
  // web view still uses it.
  config_ = made;
  return made;
}

void VLAIImageWebViewController::initWebView() {
  auto root = std::static_pointer_cast<VLBaseView>(view());
  root->setVlBackgroundColor(StarlingColor::vlBackground());
  auto service = vAppWebViewService();
  if (!service) return;
  auto configuration = webViewCustomConfiguration();
  auto weak = weakSelf(this);
  // The service hands over the view to embed through this closure. Clearing the page takes the
  // spinner and error view out as well, so layoutPlaceholderViews puts them back, above the web
  // view.
  vAppWebView_ = service->createVAppUnifyWebView(configuration, [weak](const std::shared_ptr<NSView>& webView) {
    auto self = weak.lock();
    if (!self || !webView) return;
    auto page = self->view();
    webView->setFrame(page->bounds());
    webView->setAutoresizingMask(NSViewWidthSizable | NSViewHeightSizable);
    removeAllSubviews(*page);
    page->addSubview(webView);
    self->layoutPlaceholderViews();
  });
  if (!vAppWebView_) return;
  vAppWebView_->enableDrawsBackground(false);
  vAppWebView_->configCustomUserAgent(kUserAgent);
  vAppWebView_->configDelegate(std::static_pointer_cast<VLAIImageWebViewController>(strongSelf(this)));
  vAppWebView_->configBackgroundColor(StarlingColor::vlBackground());
  // Lays the placeholders out whether or not the closure above has run by now; a repeat is
  // harmless, as the constraints are remade and not added to.
  layoutPlaceholderViews();
}

void VLAIImageWebViewController::layoutPlaceholderViews() {
  auto root = std::static_pointer_cast<VLBaseView>(view());
  root->setVlBackgroundColor(StarlingColor::vlBackground());
  const auto& spinner = loadIndicator();
  root->addSubview(spinner);
  // Remade because this method runs several times for the same views; adding constraints each time
  // would pile up duplicates.
  vl_remakeConstraints(spinner, [&](VLConstraintMaker& make) {
    make.width().equalTo(kIndicatorSize.width);
    make.height().equalTo(kIndicatorSize.height);
    make.centerX().equalTo(root);
    make.centerY().equalTo(root);
  });
  const auto& error = errorView();
  root->addSubview(error);
  vl_remakeConstraints(error, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.left().equalTo(root);
    make.right().equalTo(root);
    make.bottom().equalTo(root);
  });
}

void VLAIImageWebViewController::loadHomeUrlWithContent(const VLVappContext& context) {
  // The headers go with this load only; nothing of them is logged.
  if (vAppWebView_) vAppWebView_->loadURLWithRequestHeaders(context.homeUrl, context.headerDict);
}

// Takes the full path again, so the context and its headers are requested anew and not reused from
// the failed load.
void VLAIImageWebViewController::didPressRefreshButtonOnErrorView() {
  log("didPressRefreshButtonOnErrorView", "");
  loadWebViewDataWhenAppIdReady();
}

// Leaves the web view's visibility alone: one hidden by a failure stays hidden during a retry,
// until a load finishes.
void VLAIImageWebViewController::starLoadingIndicator() {
  const auto& spinner = loadIndicator();
  spinner->startAnimation();
  spinner->setHidden(false);
  errorView()->setHidden(true);
}

// Ends a load either way. With show true the error view replaces the web view; with false the
// error view is hidden and the web view comes back.
void VLAIImageWebViewController::stopLoadingIndicatorNeedShowError(bool show, std::uint64_t errorType) {
  (void)errorType;  // every failure reads the same
  const auto& spinner = loadIndicator();
  spinner->stopAnimation();
  spinner->setHidden(true);
  const auto& error = errorView();
  error->setHidden(!show);
  if (!error->isHidden()) error->configImage(nullptr, localizedString(kFailedText), std::nullopt);
  if (vAppWebView_) vAppWebView_->setHidden(show);
}

void VLAIImageWebViewController::unifyWebViewDidStartNavigationWithURL(NSObject&, const std::string&) {
  log("unifyWebView:didStartNavigationWithURL:", "");
  // With isRemoteUrl_ off, the navigation callbacks still log but leave spinner and error view as
  // they are.
  if (!isRemoteUrl_) return;
  starLoadingIndicator();
  log("webResourceLoadStart", "");
}

void VLAIImageWebViewController::unifyWebViewDidFinishNavigationWithURL(NSObject&, const std::string&) {
  log("unifyWebView:didFinishNavigationWithURL:", "");
  if (!isRemoteUrl_) return;
  stopLoadingIndicatorNeedShowError(false);
  log("webResourceLoadFinish", "");
}

void VLAIImageWebViewController::unifyWebViewDidFailedNavigationWithURL(NSObject&, const std::string&,
                                                                        const NSErrorPtr&) {
  log("unifyWebView:didFailedNavigationWithURL:Error:", "");
  if (isRemoteUrl_) stopLoadingIndicatorNeedShowError(true);
}

// A web process that dies after a finished load also brings up the error view, so the user can
// refresh instead of facing a dead page.
void VLAIImageWebViewController::unifyWebViewWebContentProcessDidTerminateWithReason(NSObject&, int) {
  log("unifyWebView:webContentProcessDidTerminateWithReason:", "");
  if (isRemoteUrl_) stopLoadingIndicatorNeedShowError(true);
}

// Runs from the destructor and may be called earlier; a second run finds the fields empty and
// skips them. It uses the fields and not loadIndicator() or errorView(), which would make new
// views during teardown.
void VLAIImageWebViewController::cleanUp() {
  if (appIdTimer_) appIdTimer_->removeTimerWithTarget(this);
  appIdTimer_.reset();
  if (loadIndicator_) loadIndicator_->stopAnimation();
  loadIndicator_.reset();
  errorView_.reset();
  auto service = vAppWebViewService();
  // Destroyed before the question below, so that this page's own web view is gone when the service
  // looks for others with an equal configuration.
  if (service && vAppWebView_) service->destroyVAppWebView(vAppWebView_);
  // The store stays while a web view of an equal configuration does.
  if (config_ && !(service && service->isExistSameConfigVAppUnifyWebView(config_)))
    dataStoreHelper()->removeDataStore(config_->dataStoreIdentity());
  config_.reset();
  vAppWebView_.reset();
}
