/*
 * Reads and drives the My Account page through a table of name and view pairs that views() builds
 * afresh on each call. Lookups by name or by pointer scan that table, and click() and hover() find
 * their target in it before casting it to the kind they need. constraints() and viewTexts() take
 * one copy of the table and use it to spell the views that constraints and key-view links refer
 * to. The object keeps a bare pointer to the page, so the page must outlive it.
 */
#include "testing/Account/AccountPageTestApi.h"

#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "Kestrel/VLEditAvatarPanel.h"
#include "Kestrel/VLPTRoundImageView.h"
#include "Kestrel/VLPopoverController.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "Starling/Button.h"
#include "Starling/NSView+VLKeyView.h"
#include "Starling/PVLBannerView.h"
#include "Starling/PVLIconButton.h"
#include "Starling/PVLLine.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintDescription.h"
#include "Starling/VLHLine.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLTextLabel.h"

namespace velt_testing {

namespace {
// The null test comes before the scan because an entry's own view may be null, and a null pointer
// would then take that entry's name. The first match wins.
std::string nameIn(const AccountPageTestApi::NamedViews& views, const NSView* view,
                   const AccountPageTestApi::Unnamed& unnamed) {
  if (!view) return unnamed.none;
  for (const auto& [name, v] : views)
    if (v.get() == view) return name;
  return unnamed.other;
}
}  // namespace

std::optional<AccountPageTestApi> AccountPageTestApi::loaded() {
  auto page = VLSettingAccountTab::shared()->settingItem();
  // An item can exist before its view does, so both are tested before the page is handed out.
  if (!page || !page->isViewLoaded()) return std::nullopt;
  return AccountPageTestApi(*page);
}

AccountPageTestApi::NamedViews AccountPageTestApi::views() const {
  auto& p = *page_;
  auto list = p.whereSignListView();
  // The order counts: viewTexts() answers in it, and lookups stop at the first match. A view may
  // be null here, so readers test for that. Adding a pair is enough to make a view clickable by
  // name and to list it in viewTexts().
  return {{"page", p.view()},
          {"avatarImageView", p.avatarImageView()},
          {"avatarEditButton", p.avatarEditButton()},
          {"nameTextField", p.nameTextField()},
          {"emailTextField", p.emailTextField()},
          {"maskEmailButton", p.maskEmailButton()},
          {"presenceImageView", p.presenceImageView()},
          {"btnUserInfoType", p.btnUserInfoType()},
          {"dlpIcon", p.dlpIcon()},
          {"viewMyProfileButton", p.viewMyProfileButton()},
          {"updateAccountButton", p.updateAccountButton()},
          {"accountAdvanceFeatureButton", p.accountAdvanceFeatureButton()},
          {"whereSignListView", list},
          {"refreshIconButton", list->refreshIconButton()},
          {"smartRecognitionView", p.smartRecognitionView()},
          {"smartRecognitionBeginLine", p.smartRecognitionBeginLine()},
          {"smartRecognitionLabel", p.smartRecognitionLabel()},
          {"badgeView", p.badgeView()},
          {"downloadSmartRecognitionButton", p.downloadSmartRecognitionButton()},
          {"videoRecognitionView", p.videoRecognitionView()},
          {"videoRecognitionLabel", p.videoRecognitionLabel()},
          {"videoRecognitionDescription", p.videoRecognitionDescription()},
          {"videoHelpBtn", p.videoHelpBtn()},
          {"videoBannerView", p.videoBannerView()},
          {"uploadImageButton", p.uploadImageButton()},
          {"deleteImageButton", p.deleteImageButton()},
          {"audioRecognitionView", p.audioRecognitionView()},
          {"voiceRecognitionLabel", p.voiceRecognitionLabel()},
          {"voiceRecognitionDescription", p.voiceRecognitionDescription()},
          {"voiceHelpBtn", p.voiceHelpBtn()},
          {"voiceBannerView", p.voiceBannerView()},
          {"uploadVoiceButton", p.uploadVoiceButton()},
          {"deleteVoiceButton", p.deleteVoiceButton()},
          {"smartRecognitionEndLine", p.smartRecognitionEndLine()}};
}

// Gives nullptr both for an unknown name and for a known name whose view is null, so callers treat
// the two alike.
std::shared_ptr<NSView> AccountPageTestApi::view(const std::string& name) const {
  for (const auto& [n, v] : views())
    if (n == name) return v;
  return nullptr;
}

std::optional<std::string> AccountPageTestApi::nameOf(const NSView* view) const {
  // Testing view inside the loop keeps a null argument from matching an entry whose view is null;
  // it ends in nullopt like an unlisted view.
  for (const auto& [name, v] : views())
    if (view && v.get() == view) return name;
  return std::nullopt;
}

std::string AccountPageTestApi::nameOf(const NSView* view, const Unnamed& unnamed) const {
  return nameIn(views(), view, unnamed);
}

std::vector<std::string> AccountPageTestApi::constraints(const NSView& view, const Unnamed& unnamed) const {
  // One copy of the table serves all the constraints. Calling nameOf() from the lambda would
  // rebuild it for each view that is spelled.
  auto views = this->views();
  auto name = [&](const NSView* other) { return nameIn(views, other, unnamed); };
  std::vector<std::string> out;
  for (const auto& c : vl_constraintsOf(view)) out.push_back(vl_describeConstraint(c, name));
  return out;
}

// Adds up the origins of the superviews below the page: a view at (10, 5) in a section at (20,
// 100) comes out at (30, 105), its size unchanged. The page's own origin is left out. The page
// must be an ancestor of the view, or the walk runs on to the topmost superview and counts every
// origin on the way.
NSRect AccountPageTestApi::frameInPage(const NSView& view, const NSView& page) {
  NSRect f = view.frame();
  for (auto v = view.superview(); v && v.get() != &page; v = v->superview()) {
    f.origin.x += v->frame().origin.x;
    f.origin.y += v->frame().origin.y;
  }
  return f;
}

Result<> AccountPageTestApi::click(const std::string& name) {
  // The cast folds three cases into one refusal: an unknown name, a null view and a view that is
  // not a control.
  auto control = std::dynamic_pointer_cast<NSControl>(view(name));
  if (!control) return Result<>::refused("the My Account page has no " + name);
  if (control->isHidden()) return Result<>::refused(name + " is hidden");
  control->performClick();
  return Result<>::done();
}

Result<> AccountPageTestApi::hover(const std::string& name, bool on) {
  // Needs a VLButton, a narrower demand than click() makes, so a name that can be clicked may
  // still be refused here. Whether the button is hidden is not asked.
  auto button = std::dynamic_pointer_cast<VLButton>(view(name));
  if (!button) return Result<>::refused("the My Account page has no button " + name);
  button->hoverForTesting(on);
  return Result<>::done();
}

Result<> AccountPageTestApi::endPictureEdit(bool done) {
  if (!page_->editAvatarPanel()->finishEditForTesting(done)) return Result<>::refused("no picture is being edited");
  return Result<>::done();
}

std::vector<AccountPageTestApi::ViewText> AccountPageTestApi::viewTexts(const Unnamed& unnamed) const {
  auto views = this->views();
  auto name = [&](const NSView* other) { return nameIn(views, other, unnamed); };
  std::vector<ViewText> out;
  for (const auto& [n, v] : views) {
    // Null views are left out, so the result can be shorter than the table.
    if (!v || n == "page") continue;
    ViewText entry;
    entry.name = n;
    entry.hidden = v->isHidden();
    for (const auto& c : vl_constraintsOf(*v)) entry.constraints.push_back(vl_describeConstraint(c, name));
    // A view without a link keeps nullopt, while a link to a view outside the table reads as
    // unnamed.other. The two stay distinct.
    if (auto next = vl_preferNextKeyView(*v)) entry.next = name(next.get());
    if (auto previous = vl_preferPreviousKeyView(*v)) entry.previous = name(previous.get());
    if (auto* field = dynamic_cast<NSTextField*>(v.get())) entry.text = field->stringValue();
    // Only buttons report being disabled; any other kind of view keeps the default, false,
    // whatever its state.
    if (auto* button = dynamic_cast<NSButton*>(v.get())) {
      entry.text = button->title();
      entry.tip = button->toolTip();
      entry.disabled = !button->isEnabled();
    }
    if (auto* banner = dynamic_cast<PVLBannerView*>(v.get())) entry.text = banner->body();
    entry.label = v->accessibilityLabel();
    // Outside the buttons, the tooltip is read for this icon alone.
    if (v == page_->dlpIcon() && !v->toolTip().empty()) entry.tip = v->toolTip();
    out.push_back(std::move(entry));
  }
  return out;
}

// State 0 is the masked one; without a button the email counts as not masked.
bool AccountPageTestApi::masked() const { return page_->maskEmailButton() && page_->maskEmailButton()->state() == 0; }

AccountPageTestApi::Popover AccountPageTestApi::popover() const {
  // The text field serves as the sign that the popover was made. The controller is asked only
  // after that, so reading an untouched page gives false and an empty text.
  bool made = page_->textField() != nullptr;
  return {made && page_->popoverController()->isVisible(), made ? page_->textField()->stringValue() : ""};
}

std::string AccountPageTestApi::arrangement() const {
  return page_->isLayoutSingleLogin() ? "single sign-in" : "several devices";
}

}  // namespace velt_testing
