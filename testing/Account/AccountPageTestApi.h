#pragma once

// The My Account page as its user works it: its views by their property
// names, the buttons clicked and hovered, the picture edit ended; and what
// the views show, with their constraints as text
// ("top = avatarImageView.bottom + 8").

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AppKit/NSView.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "testing/Account/AccountRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class AccountPageTestApi {
 public:
  using Page = VLSettingAccountViewController;
  using NamedViews = std::vector<std::pair<std::string, std::shared_ptr<NSView>>>;

  // How a caller spells a view that has no name here, and a missing one.
  struct Unnamed {
    std::string other;
    std::string none;
  };
  using ViewText = AccountViewText;
  using Popover = AccountPopover;

  explicit AccountPageTestApi(Page& page) : page_(&page) {}
  // The My Account tab's page once its view is loaded; nullopt before.
  static std::optional<AccountPageTestApi> loaded();

  // The page's views, the page first, then the header, the list and the
  // smart-recognition section.
  NamedViews views() const;
  std::shared_ptr<NSView> view(const std::string& name) const;
  // nullopt for a view that is not one of views().
  std::optional<std::string> nameOf(const NSView* view) const;
  std::string nameOf(const NSView* view, const Unnamed& unnamed) const;
  // The view's constraint set, in the order it was made.
  std::vector<std::string> constraints(const NSView& view, const Unnamed& unnamed) const;
  // A frame in the page view's coordinates.
  static NSRect frameInPage(const NSView& view, const NSView& page);

  // The user clicks a control by name; refused for none of that name or a hidden one.
  Result<> click(const std::string& name);
  // The pointer moves onto or off a button.
  Result<> hover(const std::string& name, bool on);
  // The user saves (done) or cancels the picture edit.
  Result<> endPictureEdit(bool done);

  // Every named view but the page, in views()' order.
  std::vector<ViewText> viewTexts(const Unnamed& unnamed) const;
  // The email shown masked.
  bool masked() const;
  // The popover is made on first use: untouched, it has never shown.
  Popover popover() const;
  // "single sign-in" or "several devices".
  std::string arrangement() const;

  Page& page() const { return *page_; }

 private:
  Page* page_;
};

}  // namespace velt_testing
