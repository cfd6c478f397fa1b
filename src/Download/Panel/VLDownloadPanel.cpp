/*
 * Shows a panel that offers a download, follows its progress and lets the user retry after a
 * failure. A click goes to the mediator, which does the work and reports back with stages and a
 * final result; the stage picks the layout of bar, error label and button. Cancel and Escape stop
 * the download and close the panel, whereas a finished download only closes it. Views are found
 * again by identifier, so they must be added before anything fills or lays them out.
 */
#include "Download/Panel/VLDownloadPanel.h"

#include <limits>

#include "AppKit/NSFont.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLLabel.h"
#include "Starling/VLProgressIndicator.h"
#include "Starling/VLUtil.h"

namespace {
constexpr double kTextSize = 13;
constexpr std::uint32_t kInformationLight = 0x222230, kInformationDark = 0xF5F5F5;
constexpr std::uint32_t kErrorLight = 0xDE2828, kErrorDark = 0xFF5C5C;
constexpr int kButtonLayoutDirection = 1;
constexpr int kAccessoryAlignment = 1;

// Gives the text one colour for light and one for dark appearance, at the panel's common text
// size.
NSAttributedString styledText(const std::string& text, std::uint32_t light, std::uint32_t dark) {
  NSStringAttributes attributes;
  attributes.font = NSFont::systemFontOfSize(kTextSize);
  attributes.color = VLHexColor(light, dark);
  return NSAttributedString(text, attributes);
}
}  // namespace

void VLDownloadPanel::initWithContentRect(NSRect contentRect, unsigned styleMask) {
  VLAlertPanel::initWithContentRect(contentRect, styleMask);
  setImageIcon("");
  // The width is fixed by using the same value for minimum and maximum, while the height may grow
  // without limit to fit wrapped text.
  setMaxSize({kContentRect.size.width, std::numeric_limits<double>::max()});
  setMinSize(kContentRect.size);
  setContentStackViewMargin({16, 0, 16, 0});
  setSupportWrapsMessage(true);
  setLevel(VLUtil::getPopUpWindowLevel() + 1);

  // The panel holds its buttons and their blocks, so a strong reference in a block would keep the
  // panel alive for ever.
  std::weak_ptr<VLDownloadPanel> weak = strongSelf(this);
  auto download = addButtonWithTitle(
      localizedString("Download"),
      [weak] {
        if (auto self = weak.lock()) self->onDownloadClicked();
      },
      true, kButtonLayoutDirection);
  download->setIdentifier(kDownloadButtonId);
  auto cancel = addButtonWithTitle(
      localizedString("Cancel"),
      [weak] {
        if (auto self = weak.lock()) self->close();
      },
      false, kButtonLayoutDirection);
  cancel->setIdentifier(kCancelButtonId);
  setEscBlock([weak] {
    if (auto self = weak.lock()) self->close();
  });
  setAccessoryAlignment(kAccessoryAlignment);

  auto indicator = std::make_shared<VLProgressIndicator>(NSRect{});
  indicator->setIdentifier(kIndicatorId);
  indicator->setMaxValue(1.0);
  addAccessoryView(indicator);

  auto error = std::make_shared<VLLabel>(NSRect{});
  error->setEditable(false);
  error->setSelectable(false);
  error->setBordered(false);
  error->setAllowsEditingTextAttributes(true);
  // Zero means no limit, so a long error wraps instead of being cut off.
  error->setMaximumNumberOfLines(0);
  error->setAlignment(0);
  error->setDrawsBackground(false);
  error->setIdentifier(kErrorLabelId);
  addAccessoryView(error);
  // Only now can the text be set, because setErrorText looks the label up by its identifier and
  // does nothing if it is not there.
  setErrorText(localizedString("Download failed"));
  // Comes last, since the initial layout hides the bar and the label and sets the title of the
  // button made above.
  setStage(VLDownloadStageInitial);
}

// Created on first use. The panel owns the mediator, which gets only a weak reference back, so the
// two do not keep each other alive.
std::shared_ptr<VLSyncDownloadMediator> VLDownloadPanel::mediator() {
  if (!mediator_) {
    mediator_ = std::make_shared<VLSyncDownloadMediator>();
    mediator_->setDelegate(std::weak_ptr<VLSyncDownloadMediatorDelegate>(strongSelf(this)));
  }
  return mediator_;
}

// A single type is reported as such; with none or several there is no one answer and the result is
// None.
VLDownloadType VLDownloadPanel::downloadType() {
  const auto& types = downloadTypes();
  return types.size() == 1 ? types.front() : VLDownloadTypeNone;
}

void VLDownloadPanel::setInfomationText(const std::string& text) {
  setAttributedInfomationText(styledText(text, kInformationLight, kInformationDark));
}

void VLDownloadPanel::setErrorText(const std::string& text) {
  if (auto label = errorLabel()) label->setAttributedStringValue(styledText(text, kErrorLight, kErrorDark));
}

// Null until the button has been added or if the view found is of another class, which is why
// callers test the result. The three lookups below work alike.
std::shared_ptr<NSButton> VLDownloadPanel::downloadButton() const {
  return std::dynamic_pointer_cast<NSButton>(viewWithIdentifier(kDownloadButtonId));
}
std::shared_ptr<NSButton> VLDownloadPanel::cancelButton() const {
  return std::dynamic_pointer_cast<NSButton>(viewWithIdentifier(kCancelButtonId));
}
std::shared_ptr<VLProgressIndicator> VLDownloadPanel::indicator() const {
  return std::dynamic_pointer_cast<VLProgressIndicator>(viewWithIdentifier(kIndicatorId));
}
std::shared_ptr<VLLabel> VLDownloadPanel::errorLabel() const {
  return std::dynamic_pointer_cast<VLLabel>(viewWithIdentifier(kErrorLabelId));
}

// Layouts.

void VLDownloadPanel::setStage(VLDownloadStage stage) {
  // Stages other than these three leave the layout as it is. Failure has no stage here: its layout
  // is set directly when the mediator reports the result.
  stage_ = stage;
  if (stage == VLDownloadStageInitial)
    setupUIForInitial();
  else if (stage == VLDownloadStageRequesting || stage == VLDownloadStageDownloading)
    setupUIForDownloading();
}

void VLDownloadPanel::setProcess(double process) {
  process_ = process;
  if (auto bar = indicator()) bar->setDoubleValue(process);
}

// The stage must go first, as the initial layout sets progress to 0. With Initial and 0.4 the bar
// ends at 0.4; in the other order it would end at 0.
void VLDownloadPanel::updateDownloadStage(VLDownloadStage stage, double process) {
  setStage(stage);
  setProcess(process);
}

void VLDownloadPanel::setupUIForInitial() {
  if (auto bar = indicator()) bar->setHidden(true);
  setProcess(0.0);
  if (auto label = errorLabel()) label->setHidden(true);
  if (auto button = downloadButton()) {
    button->setEnabled(true);
    // Puts the title back after a failure has changed it to the retry text; a title set by the
    // owner wins over the default.
    button->setTitle(downloadButtonTitle_ ? *downloadButtonTitle_ : localizedString("Download"));
  }
  relayout();
}

void VLDownloadPanel::setupUIForDownloading() {
  if (auto bar = indicator()) bar->setHidden(false);
  if (auto label = errorLabel()) label->setHidden(true);
  // Disabled so that a second click cannot start the download again while it runs.
  if (auto button = downloadButton()) button->setEnabled(false);
}

// The bar stays visible at the progress last reached. The button keeps its click block, so trying
// again takes the same way as the first start.
void VLDownloadPanel::setupUIForDownloadFail() {
  if (auto bar = indicator()) bar->setHidden(false);
  if (auto label = errorLabel()) label->setHidden(false);
  if (auto button = downloadButton()) {
    button->setEnabled(true);
    button->setTitle(localizedString("LN_Try_Again_33447"));
  }
  relayout();
}

// Showing and closing.

void VLDownloadPanel::downloadInWindow(const std::shared_ptr<NSWindow>& window, VLDownloadProgressBlock progress,
                                       VLDownloadCompletionBlock completion) {
  // Holds the panel until the method returns, even if the completion block drops the last other
  // reference.
  auto keep = strongSelf(this);
  auto mediator = this->mediator();
  if (!mediator->needsDownload()) {
    // With nothing to download, success is reported at once, the window is not shown and the
    // progress block is not used.
    if (completion) completion(VLDownloadResultSucceeded, nullptr);
    return;
  }
  mediator->updateProgress(std::move(progress), std::move(completion));
  // A panel reopened during a running download keeps its downloading layout.
  if (!mediator->areAllRequiredDownloadTypesInProgress()) updateDownloadStage(VLDownloadStageInitial, 0.0);
  showOnWindow(window);
}

void VLDownloadPanel::downloadWithProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion) {
  downloadInWindow(nullptr, std::move(progress), std::move(completion));
}

void VLDownloadPanel::download() { downloadInWindow(nullptr, nullptr, nullptr); }

void VLDownloadPanel::showOnWindow(const std::shared_ptr<NSWindow>& window) {
  if (isVisible()) {
    if (window == presentedInWindow()) return;
    if (isSheet()) {
      // Moving to another place: the panel goes, the download goes on.
      endSheet();
      // Calls the base class directly, because this class's own close would cancel the running
      // download.
      NSWindow::close();
    } else if (!window) {
      updatePositionInScreenIfNeeded();
      makeKeyAndOrderFront();
      return;
    } else {
      NSWindow::close();
    }
  }
  // A window that is not visible cannot usefully carry a sheet, so the panel then appears on its
  // own.
  if (window && window->isVisible()) {
    beginSheetOnWindow(window);
    presentedInWindow_ = window;
    return;
  }
  presentedInWindow_.reset();
  updatePositionInScreenIfNeeded();
  makeKeyAndOrderFront();
}

// Centres once per showing. A panel the user has moved keeps its place until closeWindow clears
// the flag.
void VLDownloadPanel::updatePositionInScreenIfNeeded() {
  if (isFrameCenterUpdated_) return;
  isFrameCenterUpdated_ = true;
  center();
}

// Takes the panel away and resets its layout without touching the mediator, so it also serves when
// the download has already ended.
void VLDownloadPanel::closeWindow() {
  auto keep = strongSelf(this);
  isFrameCenterUpdated_ = false;
  setStage(VLDownloadStageInitial);
  if (isSheet()) endSheet();
  presentedInWindow_.reset();
  NSWindow::close();
}

// The way out for the user: unlike closeWindow it cancels the download first. The panel is held
// through both calls.
void VLDownloadPanel::close() {
  auto keep = strongSelf(this);
  mediator()->cancelDownload();
  closeWindow();
}

void VLDownloadPanel::onDownloadClicked() { mediator()->startDownload(); }

// The mediator's reports.

void VLDownloadPanel::syncDownloadMediatorUpdateDownloadStage(VLSyncDownloadMediator&, VLDownloadStage stage,
                                                              double process) {
  updateDownloadStage(stage, process);
}

// Success and cancellation both close the panel and ask for the blocks to be cleared. Reason and
// error are not shown; the user sees the text set through setErrorText.
void VLDownloadPanel::syncDownloadMediatorCompleteWithResult(VLSyncDownloadMediator&, VLDownloadResult result,
                                                             VLDownloadResultReason, NSErrorPtr, bool* shouldClear) {
  if (result == VLDownloadResultSucceeded || result == VLDownloadResultCancelled) {
    closeWindow();
    if (shouldClear) *shouldClear = true;
    return;
  }
  setupUIForDownloadFail();  // the caller's blocks stay for Try Again
}
