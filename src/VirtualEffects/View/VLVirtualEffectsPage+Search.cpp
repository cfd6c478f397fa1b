// The effects page's search entries: what the settings search may find on
// the page now, and a picked entry scrolled into view and framed.

#include <algorithm>
#include <iterator>

#include "Dispatch/Dispatch.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/View/VLVEHighlightView.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {
// Start of every key in searchables_. onSearchSelect looks up the whole key, so the caller must
// hand back the ID exactly as collectSearchables built it.
constexpr const char* kSearchIDPrefix = "setting.item.";
// A to-bottom entry of the last tab: this far below the tab's first header.
constexpr double kLastTabOffset = 72;
// Otherwise the next tab's first header sits this far above the visible bottom.
constexpr double kNextTabGap = 16;
// Points added on each side of the framed rectangle, for the Control and Row frames.
constexpr double kHighlightGrow = 3;
constexpr double kBandAbove = 2, kBandWider = 50;

// The class of view to look for. A view of another class is passed over even if it shows the same
// text.
enum class Match { Label, CheckBox, Button };
// What gets framed: the matched view itself, the whole of its superview, or a strip from the
// superview's left edge across the matched view.
enum class Frame { Control, Row, Band };
// The condition for an entry to be offered, evaluated in collectSearchables each time the entries
// are collected.
enum class When {
  Always,
  AttentionLight,
  Background,
  BackgroundOrWebSetting,
  AnyAvatar,
  UserOrAnimalAvatar,
  Filters,
  Studio
};

// One row of the search table. The text is a localization key: its translation is both what the
// user searches for and what the control on the page must show, letter for letter, to be found.
struct Entry {
  const char* text;
  std::int32_t tab;
  When when;
  bool toBottom;
  Match match;
  Frame frame;
  bool tabTitle = false;
  // Keyed "<prefix><tab>==<text to match>".
  bool typedKey = false;
};

// Row order counts. The tabTitle rows fill searchableTypes_ in this order, and onSearchSelect
// takes the following element as the next tab down the page, so they must stand in the order of
// the tabs. Every tab used here also needs its own tabTitle row, which supplies the name shown in
// parentheses after the other entries.
constexpr Entry kEntries[] = {
    {"Video", kVLVirtualEffectsTabVideo, When::Always, false, Match::Label, Frame::Control, true},
    {"Camera:", kVLVirtualEffectsTabVideo, When::Always, false, Match::Label, Frame::Control},
    {"LN_Setting_Video_HD_1047285", kVLVirtualEffectsTabVideo, When::Always, false, Match::CheckBox, Frame::Control},
    {"LN_Setting_Video_Ratio_1047285", kVLVirtualEffectsTabVideo, When::Always, false, Match::CheckBox, Frame::Control},
    {"LN_Setting_Video_Mirror_1047285", kVLVirtualEffectsTabVideo, When::Always, false, Match::CheckBox,
     Frame::Control},
    {"LN_Appearance_643379", kVLVirtualEffectsTabAppearance, When::Always, false, Match::Label, Frame::Control, true},
    {"LN_Setting_Auto_Framing_923864", kVLVirtualEffectsTabAppearance, When::Always, true, Match::Label, Frame::Row,
     false, true},
    {"LN_Setting_Portrait_Lighting_623945", kVLVirtualEffectsTabAppearance, When::AttentionLight, true, Match::Label,
     Frame::Row},
    {"LN_AdjustLowLight_167945", kVLVirtualEffectsTabAppearance, When::Always, false, Match::Label, Frame::Row},
    {"Touch up my appearance", kVLVirtualEffectsTabAppearance, When::Always, false, Match::Label, Frame::Row},
    {"LN_Backgrounds_770243", kVLVirtualEffectsTabBackgrounds, When::BackgroundOrWebSetting, false, Match::Label,
     Frame::Control, true},
    {"LN_HaveGreenScreen_57873", kVLVirtualEffectsTabBackgrounds, When::Background, true, Match::Button,
     Frame::Control},
    {"LN_VirtualAvatars_326342", kVLVirtualEffectsTabAvatars, When::AnyAvatar, false, Match::Label, Frame::Control,
     true},
    {"LN_Setting_Turn_On_Avatar_480748", kVLVirtualEffectsTabAvatars, When::UserOrAnimalAvatar, true, Match::Button,
     Frame::Band},
    {"LN_VideoFilters_1319141", kVLVirtualEffectsTabFilters, When::Filters, false, Match::Label, Frame::Control, true},
    {"LN_StudioEffects_1319141", kVLVirtualEffectsTabStudio, When::Studio, false, Match::Label, Frame::Control, true},
    {"LN_Human_Avatar_Eyebrows_351270", kVLVirtualEffectsTabStudio, When::Studio, false, Match::Label, Frame::Control},
    {"LN_Moustache_List_Title_189569", kVLVirtualEffectsTabStudio, When::Studio, false, Match::Label, Frame::Control},
    {"LN_Lip_Color_189569", kVLVirtualEffectsTabStudio, When::Studio, true, Match::Label, Frame::Control},
};

// Finds the title row of a tab. The scan ends at the first hit, so a tab should have just one such
// row.
const char* tabTitleKey(std::int32_t tab) {
  for (const auto& e : kEntries)
    if (e.tabTitle && e.tab == tab) return e.text;
  return "";
}

// Turns the table's value into a predicate for findTheMatchedStringController. The cast doubles as
// the class test: a view of another kind gives null and so no match. The text comparison is exact,
// with no trimming or case folding.
VLVirtualEffectsSearchableBase::MatchBlock matchRule(Match match) {
  switch (match) {
    case Match::Label:
      return [](const VLVirtualEffectsSearchableBase& entry, NSView& view) {
        auto* label = dynamic_cast<VLLabel*>(&view);
        return label && label->stringValue() == entry.stringToDisplay;
      };
    case Match::CheckBox:
      return [](const VLVirtualEffectsSearchableBase& entry, NSView& view) {
        auto* box = dynamic_cast<VLCheckButton*>(&view);
        return box && box->title() == entry.stringToDisplay;
      };
    case Match::Button:
      return [](const VLVirtualEffectsSearchableBase& entry, NSView& view) {
        auto* button = dynamic_cast<VLButton*>(&view);
        return button && button->title() == entry.stringToDisplay;
      };
  }
  // Reached only by a value outside the enum. onSearchSelect tests for the empty rule before using
  // it.
  return nullptr;
}

// Below every other subview of the control's superview.
void insertBelowAll(NSView& matched, NSView& highlight, NSRect frame) {
  auto parent = matched.superview();
  if (!parent) return;
  // The highlight arrives as a reference but addSubview needs an owner, so the view must already
  // be held by a shared_ptr.
  auto self = std::static_pointer_cast<NSView>(highlight.shared_from_this());
  // One highlight view serves all searches. It is taken out before the siblings are read,
  // otherwise it could itself be the front() it is to be placed below.
  self->removeFromSuperview();
  self->setFrame(frame);
  const auto& siblings = parent->subviews();
  if (siblings.empty())
    parent->addSubview(self);
  else
    parent->addSubview(self, NSView::NSWindowBelow, siblings.front());
}

// Turns the table's value into the step that places the highlight. All three variants work in the
// coordinates of the matched view's superview, because that is where the highlight is inserted.
VLVirtualEffectsSearchableBase::HighlightBlock highlightRule(Frame frame) {
  switch (frame) {
    case Frame::Control:
      return [](NSView& matched, NSView& highlight) {
        // The negative inset enlarges: a control at {10, 20} of size 100 x 30 gets a highlight at
        // {7, 17} of size 106 x 36.
        insertBelowAll(matched, highlight, NSInsetRect(matched.frame(), -kHighlightGrow, -kHighlightGrow));
      };
    case Frame::Row:
      return [](NSView& matched, NSView& highlight) {
        auto parent = matched.superview();
        // Uses the superview's bounds, not its frame, since the highlight becomes its child. The
        // highlight reaches 3 points past each edge.
        if (parent) insertBelowAll(matched, highlight, NSInsetRect(parent->bounds(), -kHighlightGrow, -kHighlightGrow));
      };
    case Frame::Band:
      return [](NSView& matched, NSView& highlight) {
        // A control at {40, 20} of size 100 x 24 gives a band at {0, 18} of size 150 x 28. The
        // width is counted from the superview's left edge, not from the control's.
        NSRect control = matched.frame();
        insertBelowAll(matched, highlight,
                       {{0, control.origin.y - kBandAbove},
                        {control.size.width + kBandWider, control.size.height + 2 * kBandAbove}});
      };
  }
  return nullptr;
}
}  // namespace

// Rebuilds the entries from scratch, since the sections on offer and the manager's answers can
// differ from the last time. searchables_ maps the ID to its entry; searchableTypes_ lists the
// tabs on offer from top to bottom.
void VLVirtualEffectsPage::collectSearchables() {
  // A delayed highlight step may still hold one of these entries, so emptying the map alone does
  // not end them all.
  for (auto& [key, entry] : searchables_) entry->cleanUp();
  searchables_.clear();
  searchableTypes_.clear();
  auto shown = searchableSections();
  auto manager = effectsManager();
  // Decides on the one set of sections read above, so that all rows are judged by the same state.
  // Without a manager the portrait lighting entry is left out.
  auto holds = [&](When when) {
    switch (when) {
      case When::Always:
        return true;
      case When::AttentionLight:
        return manager && manager->isDeviceSupportAttentionLight();
      case When::Background:
        return shown.background;
      case When::BackgroundOrWebSetting:
        return shown.background || shown.backgroundWebSetting;
      case When::AnyAvatar:
        return shown.humanAvatar || shown.animalAvatar || shown.unloginAvatar;
      case When::UserOrAnimalAvatar:
        return shown.humanAvatar || shown.animalAvatar;
      case When::Filters:
        return shown.filters;
      case When::Studio:
        return shown.studioHead;
    }
    return false;
  };
  for (const auto& e : kEntries) {
    if (!holds(e.when)) continue;
    auto entry = makeSearchable();
    entry->stringToDisplay = localizedString(e.text);
    // With L for the entry's text and T for its tab's title, this gives "L (T)", or just "T" for
    // the title row itself. The text searched for in the views stays the plain stringToDisplay.
    entry->stringToMatch =
        e.tabTitle ? entry->stringToDisplay : entry->stringToDisplay + " (" + localizedString(tabTitleKey(e.tab)) + ")";
    entry->tabItemType = e.tab;
    entry->toBottom = e.toBottom;
    entry->howToMatch = matchRule(e.match);
    entry->howToHighlight = highlightRule(e.frame);
    // Only tabs whose title row passed its condition are listed. onSearchSelect relies on this to
    // skip tabs that are not on offer.
    if (e.tabTitle) searchableTypes_.push_back(e.tab);
    std::string key = kSearchIDPrefix;
    // The ID then reads "setting.item.<tab number>==L (T)" instead of "setting.item.L (T)".
    if (e.typedKey) key += std::to_string(e.tab) + "==";
    searchables_[key + entry->stringToMatch] = std::move(entry);
  }
}

const std::shared_ptr<NSView>& VLVirtualEffectsPage::searchHighlightView() {
  if (!searchHighlightView_) searchHighlightView_ = makeHighlightView();
  return searchHighlightView_;
}

// Selects the entry's tab, scrolls to its place and, after a delay, frames the matching control.
// An unknown ID still scrolls: type 0 has no section of its own, so scrollToType falls back to the
// first one, and no highlight follows.
void VLVirtualEffectsPage::onSearchSelect(const std::string& searchID) {
  VL_CHECK_MAIN_THREAD();
  // Done before any return, so the frame of the previous search disappears whatever the new one
  // leads to.
  searchHighlightView()->removeFromSuperview();
  auto it = searchables_.find(searchID);
  std::shared_ptr<VLVirtualEffectsSearchableBase> entry = it == searchables_.end() ? nullptr : it->second;
  std::int32_t own = entry ? entry->tabItemType : 0;
  std::int32_t type = own;
  double offset = 0;
  // An entry low in its section is reached from the header of the following tab, which is scrolled
  // to just above the lower edge. The last tab has no follower and is scrolled a fixed distance
  // past its own header.
  if (entry && entry->toBottom) {
    if (searchableTypes_.empty()) return;
    if (searchableTypes_.back() == type) {
      offset = kLastTabOffset;
    } else {
      // The search leaves out the last element, which was handled above, so std::next(at) always
      // points at a real tab.
      auto end = std::prev(searchableTypes_.end());
      auto at = std::find(searchableTypes_.begin(), end, type);
      if (at == end) return;
      type = *std::next(at);
      // With 400 points visible the offset is 16 - 400 = -384. A next header at 1000 puts the top
      // of the visible part at 616, so that header sits 384 below it, 16 above the lower edge.
      offset = kNextTabGap - imageScrollView()->frame().size.height;
    }
  }
  selectedTab_ = own;
  // The two types differ for a to-bottom entry: the list goes by the next tab's header while the
  // strip selects the entry's own tab.
  scrollToType(static_cast<std::uint64_t>(type), offset, static_cast<std::uint64_t>(own));
  if (entry && entry->toBottom && own == kVLVirtualEffectsTabBackgrounds && type == kVLVirtualEffectsTabBackgrounds)
    scrollToVBFooter();
  if (!entry) return;
  // The step holds the page and the entry until it has run.
  auto self = std::static_pointer_cast<VLVirtualEffectsPage>(strongSelf(this));
  // Multiplied before the cast, so a fraction of a second survives: 0.5 would become 500000000 ns.
  dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<std::int64_t>(kHighlightDelay * NSEC_PER_SEC)),
                 dispatch_get_main_queue(), [self, entry, searchID] {
                   if (!entry->howToMatch || !entry->howToHighlight) return;
                   // Searched only now, among the views the list holds after the scroll and the
                   // reload in scrollToSection.
                   auto found = findTheMatchedStringController(self->collectionView_, *entry, entry->howToMatch);
                   if (!found) return;
                   entry->howToHighlight(*found, *self->searchHighlightView());
                   self->highlighted_ = searchID;
                 });
}

// Depth-first search in subview order; the first match wins. The root itself is not tested, and a
// hidden view is skipped with everything inside it, so a control in a collapsed part is not found.
std::shared_ptr<NSView> VLVirtualEffectsPage::findTheMatchedStringController(
    const std::shared_ptr<NSView>& root, const VLVirtualEffectsSearchableBase& entry,
    const VLVirtualEffectsSearchableBase::MatchBlock& match) {
  if (!root || !match) return nullptr;
  for (const auto& sub : root->subviews()) {
    if (sub->isHidden()) continue;
    if (match(entry, *sub)) return sub;
    if (auto found = findTheMatchedStringController(sub, entry, match)) return found;
  }
  return nullptr;
}
