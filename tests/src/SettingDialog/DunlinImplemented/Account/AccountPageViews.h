/*
 * Gives tests of the account settings page a loaded page and a way to speak of its views by name.
 * named() is the one table behind it: nameOf() searches it by pointer, view() by string, and
 * constraints() hands nameOf() to the describer so that layout can be compared as plain text. The
 * table is rebuilt on each call, so it shows the views the page holds at that moment. Positions
 * are worked out separately, by frameInPage().
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AccountFixture.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "Starling/Button.h"
#include "Starling/PVLBannerView.h"
#include "Starling/PVLIconButton.h"
#include "Starling/PVLLine.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintDescription.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHLine.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLLabel.h"
#include "Kestrel/VLPTRoundImageView.h"

// The My Account page's views by their property names, and their
// constraints as text ("top = avatarImageView.bottom + 8").
class AccountPageTest : public AccountTest {
 protected:
  using Page = VLSettingAccountViewController;

  // A loaded page of the Account tab, 600 wide.
  template <class P = Page>
  std::shared_ptr<P> loadedPage() {
    auto page = Page::make<P>();
    // The page gets a weak pointer, which does not keep the tab alive; that is left to the owner
    // behind shared(). The tab is set before view() is first asked for here.
    page->setTab(std::weak_ptr<IVLSettingBaseTab>(VLSettingAccountTab::shared()));
    page->view()->setFrameSize({600, 615});
    return page;
  }

  // Searches take the first match, so names and views should stay unique. The list view is
  // dereferenced for its refresh button, so whereSignListView() must not be null when a helper
  // built on this table runs.
  static std::vector<std::pair<std::string, std::shared_ptr<NSView>>> named(Page& p) {
    auto list = p.whereSignListView();
    return {{"page", p.view()},
            {"avatarImageView", p.avatarImageView()},
            {"avatarEditButton", p.avatarEditButton()},
            {"nameTextField", p.nameTextField()},
            {"emailTextField", p.emailTextField()},
            {"maskEmailButton", p.maskEmailButton()},
            {"presenceImageView", p.presenceImageView()},
            {"btnUserInfoType", p.btnUserInfoType()},
            {"dlpIcon", p.dlpIcon()},
            {"updateAccountButton", p.updateAccountButton()},
            {"viewMyProfileButton", p.viewMyProfileButton()},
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

  static std::string nameOf(Page& p, const NSView* view) {
    for (const auto& [name, v] : named(p))
      if (v.get() == view) return name;
    return view ? "?" : "nil";
  }

  // The view's constraint set, in the order it was made.
  static std::vector<std::string> constraints(Page& p, const std::shared_ptr<NSView>& view) {
    std::vector<std::string> out;
    // A view that is not in the table reads "?" in the text.
    for (const auto& c : vl_constraintsOf(*view))
      out.push_back(vl_describeConstraint(c, [&](const NSView* v) { return nameOf(p, v); }));
    return out;
  }
  // An unknown name gives null, and so does a listed property whose view is null.
  static std::shared_ptr<NSView> view(Page& p, const std::string& name) {
    for (const auto& [n, v] : named(p))
      if (n == name) return v;
    return nullptr;
  }

  // A frame in the page's coordinates.
  static NSRect frameInPage(const std::shared_ptr<NSView>& view, const std::shared_ptr<NSView>& page) {
    NSRect f = view->frame();
    // Adds the origin of each ancestor below the page; the page's own origin stays out. A frame at
    // (10, 5) in a container at (20, 40) on the page gives (30, 45). If the page is not an
    // ancestor, the walk ends at the root view. Frame origins alone count, not a shifted bounds or
    // a flipped axis.
    for (auto v = view->superview(); v && v != page; v = v->superview()) {
      f.origin.x += v->frame().origin.x;
      f.origin.y += v->frame().origin.y;
    }
    return f;
  }
};
