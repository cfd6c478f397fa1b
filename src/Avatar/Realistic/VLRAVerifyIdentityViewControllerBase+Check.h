/*
 * Runs the likeness check as a chain of single movements. Start or Try again opens an attempt, and
 * askMovement draws a movement at random, hands it to the service and arms the timeout, which the
 * answering status event stops. After a passed movement the service is paused, and
 * continueAfterPass then asks for the next movement or completes the check; an ordinary failure,
 * an internal error or the timeout goes to verificationFailed. The attempt number, the
 * continuation ticket and the pool of unused movements carry the state between these steps, and
 * viewWillDisappear clears what is still pending.
 */
#pragma once

// The likeness check itself: buttons, the service's events, the timeout and
// the pause; included at the end of VLRAVerifyIdentityViewControllerBase.h.

#include <algorithm>

#include "Darwin/arc4random.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/VLClassName.h"
#include "Merlin/VLLogger.h"
#include "Starling/NSImage+VLBitmapImageRep.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

// Pairs with viewWillDisappear: both registrations made here are taken back there, so a new
// observer has to be added in both. The page returns to its start status at each appearance,
// whatever it showed when it last went away.
template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillAppear();
  auto self = this->strongSelf(this);
  VLRouterCenter::shared().registerTartget<EventProtocol>(std::shared_ptr<EventProtocol>(self));
  VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(std::shared_ptr<VLVideoEventProtocol>(self));
  updateUIWithStatus(kStatusStart);
  // Headless, a controller hears its appearance from whoever places its
  // view: the step places the preview's.
  videoPreviewController()->viewWillAppear();
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::viewDidAppear() {
  VLBaseViewController::viewDidAppear();
  videoPreviewController()->viewDidAppear();
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillDisappear();
  // Leaving in the middle of a check has to stop each source of later work: the service, the two
  // event registrations, the timeout and the delayed continuation. If one were left out, it could
  // still act on a page that is no longer shown.
  resetData();
  disableBioInfoVerify();
  VLRouterCenter::shared().unregisterTartget<EventProtocol>(this);
  VLRouterCenter::shared().unregisterTartget<VLVideoEventProtocol>(this);
  cancelTimeout();
  dropContinuation();
  endAttempt();
  videoPreviewController()->viewWillDisappear();
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::viewDidDisappear() {
  VLBaseViewController::viewDidDisappear();
  videoPreviewController()->viewDidDisappear();
}

// The proxy is made once and kept, because cancelTimeout must reach the same object that
// armTimeout scheduled on. It is given a weak reference, so the page owns the proxy without the
// proxy owning the page.
template <class Copy>
const std::shared_ptr<VLWeakProxy>& VLRAVerifyIdentityViewControllerBase<Copy>::selfProxy() {
  if (!selfProxy_) selfProxy_ = std::make_shared<VLWeakProxy>(this->weakSelf(this));
  return selfProxy_;
}

// Buttons.

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::onStartButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  beginAttempt();
  askMovement(Ask::Start);
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::onBackButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  if (auto delegate = delegate_.lock()) delegate->verifyIdentityViewControllerDidBack();
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::onContinueButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  if (auto delegate = delegate_.lock()) delegate->verifyIdentityViewControllerDidContinue(photoBitmap());
}

// The failure only paused the service, so an update starts it again; a
// photo refused by moderation sends the user back to take another.
template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::onTryAgainButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  // A retry begins with a full pool again, so movements passed in the failed attempt may be asked
  // once more. This comes before the moderation test, so the way back also leaves no old movement
  // behind.
  resetData();
  endAttempt();
  if (Copy::backend().isImageModerationCheckFailed()) {
    if (auto delegate = delegate_.lock()) delegate->verifyIdentityViewControllerDidBack();
    return;
  }
  beginAttempt();
  askMovement(Ask::TryAgain);
}

// Events: the meeting's host and the settings service may post on threads
// of their own.

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::onBioInfoVerifyStatusChanged(const StatusRecord& status) {
  // The status is copied out of the record here, so the delivered closure does not depend on the
  // caller's record still existing.
  VLRADeliverOnMain<EventProtocol>(*this, [value = status.verifyStatus](VLRAVerifyIdentityViewControllerBase& page) {
    page.verifyStatusChanged(value);
  });
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::onBioInfoVerifyInternalError(const ErrorRecord& error) {
  VLRADeliverOnMain<EventProtocol>(
      *this, [code = error.errorCode](VLRAVerifyIdentityViewControllerBase& page) { page.verifyInternalError(code); });
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::onCameraSelectedChanged() {
  VLRADeliverOnMain<VLVideoEventProtocol>(
      *this, [](VLRAVerifyIdentityViewControllerBase& page) { page.cameraSelectedChanged(); });
}

// Acted on only while a check runs: a status on an idle, passed or failed
// page would pause a check nobody started and put the tip over Start.
template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::verifyStatusChanged(std::int32_t status) {
  VL_CHECK_MAIN_THREAD();
  // A verifying status is only progress: it must leave the timeout running, or a movement that is
  // never finished would not time out.
  if (status == kVerifying || !attemptRunning_) {
    logLine("onBioInfoVerifyStatusChanged:", statusName(status), __LINE__);
    return;
  }
  // The movement has been answered, so its timeout goes before the pause begins; otherwise it
  // could fire during the pause and fail a movement that had passed.
  cancelTimeout();
  logLine("onBioInfoVerifyStatusChanged:", statusName(status), __LINE__);
  switch (status) {
    // Success here means one movement, not the whole check. The attempt stays open through the
    // pause, and continueAfterPass decides what follows.
    case kVerifySuccess:
      pauseVerification();
      tipView()->updateWithImage(resourceSvgImage(kCheckMarkIcon));
      scheduleContinuation();
      break;
    // Handled apart from verificationFailed because the user gets a different text, one about the
    // photo. The steps are otherwise the same, the timeout being cancelled already.
    case kVerifyFailureIdVerify:
      pauseVerification();
      updateUIWithStatus(kStatusFailure);
      showFailure(kPhotoUnableToVerify);
      endAttempt();
      break;
    // Takes the plain failure and also any value the switch does not know, so an unexpected status
    // ends the attempt instead of leaving it waiting without a timeout.
    default:
      verificationFailed();
      break;
  }
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::verifyInternalError(std::int32_t code) {
  VL_CHECK_MAIN_THREAD();
  logLine("onBioInfoVerifyInternalError:", "onBioInfoVerifyInternalError: " + std::to_string(code), __LINE__);
  verificationFailed();
}

// The new camera has to be told the movement; the timeout runs on.
template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::cameraSelectedChanged() {
  VL_CHECK_MAIN_THREAD();
  // disableBioInfoVerify clears the flag and resetData clears the movement; in either case there
  // is nothing to repeat to the new camera.
  if (!bioInfoVerifyEnabled_ || currentVerifyMode_ == kNoMovement) return;
  logLine("onCameraSelectedChanged",
          "camera auto-switched, re-enable bio info verify with mode: " + std::to_string(currentVerifyMode_), __LINE__);
  if (!enableBioInfoVerify(currentVerifyMode_)) verificationFailed();
}

// Requests: built fresh each time, with the photo's bitmap alive for the call.

template <class Copy>
bool VLRAVerifyIdentityViewControllerBase<Copy>::enableBioInfoVerify(std::int32_t mode) {
  VL_CHECK_MAIN_THREAD();
  auto bitmap = photoBitmap();
  Request request{};
  request.mode = mode;
  request.context = bitmap.get();
  bool accepted = Copy::backend().enableBioInfoVerify(&request);
  // Raised only on acceptance and never lowered here: a refused repeat after a camera change
  // leaves the flag as it was. Only disableBioInfoVerify clears it.
  if (accepted) bioInfoVerifyEnabled_ = true;
  return accepted;
}

// Changes the movement of a service that is already enabled and leaves bioInfoVerifyEnabled_
// alone, so a pause does not count as disabling.
template <class Copy>
bool VLRAVerifyIdentityViewControllerBase<Copy>::updateBioInfoVerifyMode(std::int32_t mode) {
  VL_CHECK_MAIN_THREAD();
  auto bitmap = photoBitmap();
  Request request{};
  request.mode = mode;
  request.context = bitmap.get();
  return Copy::backend().updateBioInfoVerifyMode(&request);
}

template <class Copy>
bool VLRAVerifyIdentityViewControllerBase<Copy>::disableBioInfoVerify() {
  VL_CHECK_MAIN_THREAD();
  bool accepted = Copy::backend().disableBioInfoVerify();
  // Cleared whatever the service answered, so a later camera change cannot enable the check again
  // on a page that has given it up.
  bioInfoVerifyEnabled_ = false;
  return accepted;
}

template <class Copy>
std::shared_ptr<NSBitmapImageRep> VLRAVerifyIdentityViewControllerBase<Copy>::photoBitmap() const {
  // Null when the page has no photo; requests then carry a null context, and the delegate of
  // Continue receives null.
  return photo_ ? vlBitmapImageRep(*photo_) : nullptr;
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::pauseVerification() {
  updateBioInfoVerifyMode(kNoMovement);
}

// The pool holds at least three at every draw; an empty one asks for none.
template <class Copy>
std::int32_t VLRAVerifyIdentityViewControllerBase<Copy>::randomBioInfoVerifyMode() {
  auto& pool = modes();
  if (pool.empty()) return kNoMovement;
  // The index runs from 0 to size - 1, so a pool of four gives 0 to 3, each equally likely.
  // Drawing does not remove the movement; askMovement does that after acceptance.
  return pool[darwin::arc4random_uniform(static_cast<std::uint32_t>(pool.size()))];
}

// Filled on first use after resetData. An emptied pool is still a set optional, so it is not
// refilled in the middle of an attempt.
template <class Copy>
std::vector<std::int32_t>& VLRAVerifyIdentityViewControllerBase<Copy>::modes() {
  if (!modes_) modes_ = std::vector<std::int32_t>{kBlink, kOpenMouth, kTurnLeft, kTurnRight, kNod};
  return *modes_;
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::resetData() {
  currentVerifyMode_ = kNoMovement;
  modes_.reset();
}

// What Start, Try again and the next movement share; a movement leaves the
// pool only once the service took it.
template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::askMovement(Ask how) {
  // Stored before the request, so cameraSelectedChanged and the tip text work with the same
  // movement the service was given.
  currentVerifyMode_ = randomBioInfoVerifyMode();
  bool accepted =
      how == Ask::Start ? enableBioInfoVerify(currentVerifyMode_) : updateBioInfoVerifyMode(currentVerifyMode_);
  // A refused Start takes the full failure path with its error tip. A refused update only shows
  // the failure buttons and closes the attempt, leaving the tip as it was.
  if (!accepted) {
    if (how == Ask::Start) {
      verificationFailed();
    } else {
      updateUIWithStatus(kStatusFailure);
      endAttempt();
    }
    return;
  }
  auto& pool = modes();
  // The movement may be missing from the pool: an empty pool yields kNoMovement, and erasing at
  // end() would be undefined.
  if (auto it = std::find(pool.begin(), pool.end(), currentVerifyMode_); it != pool.end()) pool.erase(it);
  // For the next movement the page is in the verifying status already.
  if (how != Ask::Next) updateUIWithStatus(kStatusVerifying);
  if (auto text = getTipStringWithMode(currentVerifyMode_)) tipView()->showWithTipString(text, nullptr);
  armTimeout();
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::verificationNextMovement() {
  VL_CHECK_MAIN_THREAD();
  askMovement(Ask::Next);
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::verificationCompleted() {
  VL_CHECK_MAIN_THREAD();
  disableBioInfoVerify();
  endAttempt();
  // Passing every movement is not enough: the moderation result is read last and can still turn
  // the attempt into a failure. The service is disabled and the attempt closed in both outcomes.
  if (Copy::backend().isImageModerationCheckFailed()) {
    updateUIWithStatus(kStatusFailure);
    showFailure(kPhotoUnableToVerify);
    return;
  }
  tipView()->showWithTipString(localizedString(kMatchingSuccessful), resourceSvgImage(kCheckMarkIcon));
  updateUIWithStatus(kStatusSuccess);
  // The delegate hears of it last, when the page already shows success and Continue is enabled.
  if (auto delegate = delegate_.lock()) delegate->verifyIdentityViewControllerDidVerificationComplete();
}

// The service stays enabled, paused; the pool and the movement stay as they are.
template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::verificationFailed() {
  VL_CHECK_MAIN_THREAD();
  cancelTimeout();
  pauseVerification();
  updateUIWithStatus(kStatusFailure);
  showFailure(kUnableToVerify);
  endAttempt();
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::verificationTimeout() {
  VL_CHECK_MAIN_THREAD();
  timeoutPending_ = false;
  if constexpr (Copy::kLogsTimeout) logLine("verificationTimeout", "", __LINE__);
  verificationFailed();
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::showFailure(const char* text) {
  tipView()->showWithTipString(localizedString(text), resourceSvgImage(kErrorIcon));
}

// One timeout at most, through the page's one proxy.
template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::armTimeout() {
  cancelTimeout();
  timeoutPending_ = true;
  // The closure holds the page weakly, so a waiting timeout does not keep a closed page alive.
  auto weak = this->weakSelf(this);
  selfProxy()->performAfterDelay(kTimeoutSelector, kMovementTimeout, [weak] {
    if (auto page = weak.lock()) page->verificationTimeout();
  });
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::cancelTimeout() {
  selfProxy()->cancelPreviousPerformRequests(kTimeoutSelector);
  timeoutPending_ = false;
}

// One continuation at most: a new pause replaces the pending one.
template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::scheduleContinuation() {
  // A block given to dispatch_after cannot be called back, so it carries the ticket and attempt of
  // its moment and is tested when it runs. With tickets 4 and then 5 issued, the block holding 4
  // returns without effect.
  std::uint64_t ticket = ++continuationTicket_;
  std::uint64_t attempt = attempt_;
  continuationPending_ = true;
  auto weak = this->weakSelf(this);
  // The multiplication comes before the cast, so a fractional pause keeps its fraction: 1.5
  // seconds would become 1,500,000,000 nanoseconds.
  dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<std::int64_t>(kPassPause * NSEC_PER_SEC)),
                 dispatch_get_main_queue(), [weak, ticket, attempt] {
                   if (auto page = weak.lock()) page->continueAfterPass(ticket, attempt);
                 });
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::continueAfterPass(std::uint64_t ticket, std::uint64_t attempt) {
  VL_CHECK_MAIN_THREAD();
  if (!continuationPending_ || ticket != continuationTicket_) return;
  continuationPending_ = false;
  // Covers a pause that outlived its attempt. If attempt 1 fails during the pause and Try again
  // opens attempt 2, the old block still has a valid ticket, but its 1 no longer matches.
  if (!attemptRunning_ || attempt != attempt_) return;
  // The pool counts the progress: five at first, one fewer for each accepted movement. If the
  // limit were 2, sizes 4 and 3 would go on and 2 would complete, making three movements.
  if (modes().size() > kMovementsLeftAtEnd)
    verificationNextMovement();
  else
    verificationCompleted();
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::dropContinuation() {
  // Raising the ticket makes a block already queued stale, even if a new continuation sets the
  // pending flag again before it runs.
  ++continuationTicket_;
  continuationPending_ = false;
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::beginAttempt() {
  ++attempt_;
  attemptRunning_ = true;
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::logLine(const char* selector, const std::string& message,
                                                         int line) const {
  VLLogger::getLogger()->infoLog(message, "VeltSetting", std::string("-[") + VLClassName<Self> + " " + selector + "]",
                                 line);
}

template <class Copy>
const char* VLRAVerifyIdentityViewControllerBase<Copy>::statusName(std::int32_t status) {
  switch (status) {
    case kVerifying:
      return "NVQ_MC_VIDEO_DEVICE_BIO_INFO_VERIFY_STATUS_VERIFYING";
    case kVerifySuccess:
      return "NVQ_MC_VIDEO_DEVICE_BIO_INFO_VERIFY_STATUS_SUCCESS";
    case kVerifyFailure:
      return "NVQ_MC_VIDEO_DEVICE_BIO_INFO_VERIFY_STATUS_FAILURE";
    case kVerifyFailureIdVerify:
      return "NVQ_MC_VIDEO_DEVICE_BIO_INFO_VERIFY_STATUS_FAILURE_ID_VERIFY";
    // Reached for values outside the four known ones; the name serves the log only.
    default:
      return "default";
  }
}
