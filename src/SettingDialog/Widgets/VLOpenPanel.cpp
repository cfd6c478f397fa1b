/*
 * Shows the chooser's message in a tip view at the top of the content and creates folders through
 * a separate sheet. setMessage stores the text, updateTipViewSize measures it, picks one of four
 * heights and gives the base panel a blank message that holds the room open, and the tip view's
 * draw block paints the text. newFolder opens the sheet, which asks this panel as its delegate
 * whether a name may be used; a confirmed name becomes a folder that the panel moves to. The panel
 * is built through make, since the setup needs a shared owner.
 */
#include "SettingDialog/Widgets/VLOpenPanel.h"

#include <algorithm>
#include <cmath>

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSTextField.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSString.h"
#include "SettingDialog/Widgets/VLNewFolderPanel.h"

namespace {
constexpr double kTipHeight = 52;
constexpr double kTitleMargin = 60;
constexpr double kTitleMaxWidth = 550;
constexpr double kTipPadding = 20;
constexpr const char* kDidResize = "NSWindowDidResizeNotification";

// A folder name may name one folder inside the chosen one and nothing else:
// no separators (":" is the separator of the system's file dialogs) and
// neither "." nor "..".
bool isSingleFolderName(const std::string& name) {
  return !name.empty() && name.find_first_of("/:") == std::string::npos && name != "." && name != "..";
}
}  // namespace

std::shared_ptr<VLOpenPanel> VLOpenPanel::make() {
  auto panel = std::make_shared<VLOpenPanel>();
  NSRect frame = panel->frame();
  panel->setContentView(std::make_shared<NSView>(NSMakeRect(0, 0, frame.width(), frame.height())));
  // The qualified name reaches the panel's own message line; the override would only touch the tip
  // text.
  panel->NSOpenPanel::setMessage("");
  panel->initTipView();
  panel->attribute_ = NSStringAttributes{};
  panel->attribute_.font = NSFont::systemFontOfSize(13);
  panel->attribute_.alignment = 0;
  panel->attribute_.lineBreakMode = NSLineBreakByWordWrapping;
  panel->attribute_.minimumLineHeight = 18;
  std::weak_ptr<VLOpenPanel> weak = panel;
  NSNotificationCenter::defaultCenter().addObserver(panel.get(), kDidResize, static_cast<NSWindow*>(panel.get()),
                                                    [weak](const NSNotification&) {
                                                      if (auto self = weak.lock()) self->p_windowDidResize();
                                                    });
  panel->observing_ = true;
  return panel;
}

VLOpenPanel::~VLOpenPanel() { cleanUp(); }

void VLOpenPanel::initTipView() {
  auto content = contentView();
  NSRect bounds = content->bounds();
  tipView_ = std::make_shared<VLBlockView>(NSRect{bounds.origin, {bounds.width(), kTipHeight}});
  tipView_->setHidden(true);
  tipView_->setAutoresizingMask(NSViewWidthSizable | NSViewMinYMargin);
  std::weak_ptr<VLOpenPanel> weak = weakSelf(this);
  // The panel owns the tip view and the view holds this block, so the capture is weak to avoid a
  // cycle.
  tipView_->setDrawBlock([weak](NSRect bounds) {
    auto self = weak.lock();
    if (!self) return;
    auto message = self->attributedMessage();
    NSRect r = self->rectForTitle(message, bounds);
    // Caps the text at the tip height less its padding: text 70 high asks for 90, gets the 81 step
    // and is drawn in 61, its last visible line truncated.
    double height = std::min(r.height(), bounds.height() - kTipPadding);
    NSRect target = NSMakeRect(bounds.minX() + (bounds.width() - r.width()) / 2,
                               bounds.minY() + (bounds.height() - height) / 2, r.width(), height);
    message.drawWithRect(target, NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingTruncatesLastVisibleLine);
  });
  content->addSubview(tipView_);
}

void VLOpenPanel::setMessage(std::string message) {
  if (message == tipMessage_) return;
  tipMessage_ = std::move(message);
  if (tipView_ && !tipView_->isHidden()) updateTipViewSize();
}

void VLOpenPanel::showTipView() {
  if (!tipView_ || !tipView_->isHidden()) return;
  // Measured before it is shown, because setMessage leaves a hidden tip at its old size.
  updateTipViewSize();
  tipView_->setHidden(false);
}

void VLOpenPanel::hideTipView() {
  if (!tipView_ || tipView_->isHidden()) return;
  // Gives back the room that the spacer held in the panel.
  NSOpenPanel::setMessage("");
  tipView_->setHidden(true);
}

void VLOpenPanel::updateTipViewSize() {
  if (tipMessage_.empty() || !tipView_) return;
  NSRect bounds = contentView()->bounds();
  // Text 36 high gives h = 56, which is over 52 but not over 69, so the tip is 69 high and the
  // spacer is two line breaks. An h of exactly 38 takes the smallest step.
  double h = rectForTitle(attributedMessage(), bounds).height() + kTipPadding;
  // The panel's own message reserves about the tip's room under the tip area.
  double tipHeight;
  const char* spacer;
  if (h > 69) {
    tipHeight = 81, spacer = "\n\n\n";
  } else if (h > 52) {
    tipHeight = 69, spacer = "\n\n";
  } else if (h > 38) {
    tipHeight = 52, spacer = "\n";
  } else {
    tipHeight = 38, spacer = " ";
  }
  NSOpenPanel::setMessage(spacer);
  // The y is counted from the bottom, so the tip's top edge stays at the top of the content
  // whichever height was chosen.
  tipView_->setFrame(
      NSMakeRect(tipView_->frame().minX(), bounds.minY() + bounds.height() - tipHeight, bounds.width(), tipHeight));
}

void VLOpenPanel::p_windowDidResize() {
  if (tipView_ && !tipView_->isHidden()) updateTipViewSize();
}

NSRect VLOpenPanel::rectForTitle(const std::optional<NSMutableAttributedString>& title, NSRect bounds) const {
  if (!title) return {};
  // A panel 600 wide measures at 540; from 610 on the width stays at 550. Rounding up below keeps
  // a fractional size from cutting the text.
  double width = std::min(bounds.width() - kTitleMargin, kTitleMaxWidth);
  NSRect r = title->boundingRectWithSize({width, FLT_MAX_POINTS},
                                         NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading);
  r.size.width = std::ceil(r.size.width + 10);
  r.size.height = std::ceil(r.size.height);
  return r;
}

std::shared_ptr<VLNewFolderPanel> VLOpenPanel::newFolderPanel() {
  if (!newFolderPanel_) {
    newFolderPanel_ = VLNewFolderPanel::make();
    newFolderPanel_->setFolderDelegate(weakSelf(this));
  }
  return newFolderPanel_;
}

void VLOpenPanel::newFolder() {
  std::weak_ptr<VLOpenPanel> weak = weakSelf(this);
  // The panel owns the sheet and the sheet keeps this handler, so a strong capture would be a
  // cycle while the sheet is open.
  newFolderPanel()->beginSheet(strongSelf(this), [weak](std::int64_t result, const std::string& name) {
    if (result != 1) return;
    if (auto self = weak.lock()) self->createNewFolderAndSelect(name);
  });
}

void VLOpenPanel::createNewFolderAndSelect(const std::optional<std::string>& name) {
  if (!name) return;
  // The name is used as typed, blanks included, but only as one new folder
  // directly inside the current one.
  if (!isSingleFolderName(*name)) return;
  auto folder = directoryURL() / *name;
  if (NSFileManager::defaultManager().createDirectoryAtPath(folder, false)) setDirectoryURL(folder);
}

bool VLOpenPanel::newFolderPanelCanCreateFolder(VLNewFolderPanel& panel, const std::string& name) {
  (void)panel;
  // Every Unicode blank trims as ASCII ones do: ideographic spaces alone are
  // no name, and no-break spaces around a taken name do not make it new.
  std::string checked = NSStringByTrimmingWhitespaceAndNewlines(name);
  // Trimming serves the check alone: with "Docs" taken, "Docs " is refused as well.
  if (!isSingleFolderName(checked)) return false;
  return !NSFileManager::defaultManager().fileExistsAtPath(directoryURL() / checked);
}

// This is also the destructor's work, so it may run twice. The sheet is cleaned up before it is
// released because someone else may still hold it.
void VLOpenPanel::cleanUp() {
  if (observing_) NSNotificationCenter::defaultCenter().removeObserver(this);
  observing_ = false;
  if (newFolderPanel_) newFolderPanel_->cleanUp();
  newFolderPanel_.reset();
  tipView_.reset();
  attribute_ = NSStringAttributes{};
  tipMessage_.clear();
}
