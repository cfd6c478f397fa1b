/*
 * Drives a VLProfileMenuController by calling its methods and views directly, and copies what they
 * show into plain records. Rows are found by the name that rowName derives, and the same naming is
 * used for the live lists and the nested records, so a name read from state() can be passed to
 * row() if it is a top row. The object holds no state besides the shared controller, so each call
 * reads the menu as it is at that moment. Choosing by path goes through PopUpMenuTestApi instead
 * and acts on the menu popped up last.
 */
#include "testing/ProfileMenu/ProfileMenuTestApi.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "Setting/Profile/Menu/VLProfileMenuPersonalNoteView.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Setting/Profile/Menu/VLUpgradeView.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/VLButton.h"
#include "Starling/VLRouterCenter.h"
#include "testing/Menu/PopUpMenuTestApi.h"

namespace velt_testing {

std::optional<ProfileMenuTestApi> ProfileMenuTestApi::routed() {
  // The cast also fails when the registered singleton is of another class, so nullopt covers that
  // case as well as an empty registration.
  auto c = std::dynamic_pointer_cast<VLProfileMenuController>(
      VLRouterCenter::shared().singletonForProtocol<IVLProfileMenuController>());
  if (!c) return std::nullopt;
  return ProfileMenuTestApi(c);
}

void ProfileMenuTestApi::open(NSPoint at, long corner) {
  controller_->popupAtPosition(at, nullptr, static_cast<unsigned>(corner));
}

void ProfileMenuTestApi::close() { controller_->close(); }

void ProfileMenuTestApi::refresh() { controller_->reloadSubItemsAndTitle(); }

std::string ProfileMenuTestApi::rowName(const VLHMenuItem& item) const {
  // The order of the tests matters: separators are settled before the view is looked at, and a row
  // without a view goes by its title. The header is matched by identity, while the status row is
  // matched by containment, because its field sits somewhere inside the row's view. Whatever other
  // view a row shows is named "upgrade", so a new kind of view row needs its own test above that
  // line.
  if (item.isSeparator()) return "-";
  const auto& view = item.view();
  if (!view) return item.title();
  if (view == controller_->viewUserInfo()) return "header";
  if (controller_->statusMessageField()->isDescendantOf(view.get())) return "status";
  return "upgrade";
}

std::vector<std::string> ProfileMenuTestApi::rowNames(const std::vector<std::shared_ptr<VLHMenuItem>>& items) const {
  std::vector<std::string> out;
  for (const auto& item : items) out.push_back(rowName(*item));
  return out;
}

std::vector<std::string> ProfileMenuTestApi::rows() const { return rowNames(controller_->profileMenu()->items()); }

std::shared_ptr<VLHMenuItem> ProfileMenuTestApi::row(const std::string& name) const {
  // The first match wins, so "-" gives the topmost separator and of two equal titles the upper
  // one. Sub-rows are not searched; nullptr means that no top row has the name.
  for (const auto& item : controller_->profileMenu()->items())
    if (rowName(*item) == name) return item;
  return nullptr;
}

std::shared_ptr<VLHMenuItem> ProfileMenuTestApi::rowAt(std::size_t index) const {
  const auto& items = controller_->profileMenu()->items();
  // Separators take up an index too, in step with the list that rows() returns.
  return index < items.size() ? items[index] : nullptr;
}

void ProfileMenuTestApi::openSub(const std::shared_ptr<VLHMenuItem>& row) {
  controller_->profileMenu()->showSubMenuWithItem(row);
}

void ProfileMenuTestApi::closeSub() { controller_->profileMenu()->closeSubWindowForTesting(); }

void ProfileMenuTestApi::select(const std::shared_ptr<VLHMenuItem>& row) {
  controller_->profileMenu()->selectItemForTesting(row, true);
}

void ProfileMenuTestApi::pressKey(Target target, std::uint16_t code) {
  auto key = NSEvent::keyDown(code);
  // The key goes straight to the view's keyDown, so neither the window's first responder nor the
  // key window decides who gets it.
  if (target == Target::Status)
    controller_->statusMessageField()->keyDown(key);
  else
    controller_->viewUserInfo()->keyDown(key);
}

void ProfileMenuTestApi::setStatusEditable(bool on) { controller_->setIsStatusMessageEditable(on); }

void ProfileMenuTestApi::typeStatus(const std::string& text) {
  controller_->statusMessageField()->typeTextForTesting(text);
}

void ProfileMenuTestApi::endStatus() { controller_->statusMessageField()->performClick(); }

void ProfileMenuTestApi::clickEmail() { controller_->emailClickButton()->performClick(); }

void ProfileMenuTestApi::creditsUpdated() { controller_->onAICreditInfoUpdated(); }

Result<> ProfileMenuTestApi::choose(const std::vector<std::string>& path) {
  auto menu = PopUpMenuTestApi::shown();
  if (!menu) return Result<>::refused("no menu on screen");
  return menu->chooseAtPath(path);
}

std::vector<ProfileMenuTestApi::Row> ProfileMenuTestApi::rowsOf(
    VLHMenu& menu, const std::vector<std::shared_ptr<VLHMenuItem>>& items) const {
  // Calls itself for the sub-items and ends at rows that have none. The same menu is handed down,
  // so at every depth subOpen compares the item with that one menu's open sub-window. A missing
  // tail image, or a tail view that is not a text badge, gives an empty string. The values are
  // listed in the field order of ProfileMenuRow, so a field added there must be added at the same
  // place here.
  std::vector<Row> rows;
  for (const auto& item : items) {
    auto badge = std::dynamic_pointer_cast<PVLTextBadge>(item->tailView());
    rows.push_back({rowName(*item), item->subtitleText(), item->tailTitleText(), item->image(),
                    item->tailImage() ? item->tailImage()->name() : "", badge ? badge->text() : "", item->minWidth(),
                    item->enable(), item->subItems().size(), menu.openSubWindowItem() == item,
                    rowsOf(menu, item->subItems())});
  }
  return rows;
}

ProfileMenuTestApi::State ProfileMenuTestApi::state() const {
  auto& c = *controller_;
  auto menu = c.profileMenu();
  auto accounts = c.switchAccountInfoMenu();
  auto field = c.statusMessageField();
  State s;
  // The profile menu's rows are read even while it is closed, unlike the account menu's below.
  s.menu = {menu->shown(), menu->anchorCorner(), menu->isChildWindow(), rowsOf(*menu, menu->items())};
  s.accountMenu = {accounts->shown(), accounts->anchorCorner(), accounts->isChildWindow(),
                   accounts->shown() ? rowsOf(*accounts, accounts->items()) : std::vector<Row>()};
  s.email = c.txtUserEmail()->stringValue();
  s.emailExpanded = c.isEmailExpand();
  auto header = c.viewUserInfo();
  // Copies a view's own frame as it stands, without converting it to an origin shared with the
  // other views.
  auto frame = [](const NSView& view) {
    auto f = view.frame();
    return Frame{f.minX(), f.minY(), f.width(), f.height()};
  };
  // Filled by position in the order of ProfileMenuHeader's fields. The pronoun's frame is wrapped
  // in std::optional explicitly, because std::nullopt and a bare Frame have no common type for the
  // conditional.
  s.header = {frame(*c.imgUser()),
              frame(*c.txtUserInfoName()),
              c.txtUserPronoun()->isHidden() ? std::nullopt : std::optional<Frame>(frame(*c.txtUserPronoun())),
              frame(*c.txtUserEmail()),
              frame(*c.imgTailMark()),
              frame(*c.emailClickButton()),
              header->frame().height(),
              header->accessibilityRoleDescription(),
              header->accessibilityHelp()};
  s.statusRowRole = c.statusMessageView()->accessibilityRoleDescription();
  s.statusRowLabel = c.statusMessageView()->accessibilityLabel();
  s.field = {field->stringValue(), field->isEnabled(), field->isEditable(), field->toolTip(),
             field->accessibilityValue()};
  s.selectPrevious = menu->selectPreviousCount();
  s.selectNext = menu->selectNextCount();
  return s;
}

}  // namespace velt_testing
