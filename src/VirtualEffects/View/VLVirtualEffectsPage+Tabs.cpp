// The effects page's tab strip and scrolling: a tab chosen scrolls the list
// to its first section; the list scrolled selects the tab of the header
// nearest the top once the scrolling has paused.

#include <cmath>
#include <cstdlib>

#include "Egret/VLMEventTracker.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VeltSDKSettingHelper.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {
// Lowest and highest tab type. They guard every access to firstSectionOfTabType_, which is indexed
// by the type itself, so a new type must fall inside this range and the array must have room for
// it.
constexpr std::uint64_t kFirstTabType = kVLVirtualEffectsTabBackgrounds;
constexpr std::uint64_t kLastTabType = kVLVirtualEffectsTabAppearance;
// The headers that choose a tab when scrolled near the top, in this order.
constexpr std::uint64_t kCandidateTypes[] = {kVLVirtualEffectsTabVideo,       kVLVirtualEffectsTabAppearance,
                                             kVLVirtualEffectsTabBackgrounds, kVLVirtualEffectsTabAvatars,
                                             kVLVirtualEffectsTabFilters,     kVLVirtualEffectsTabStudio};
constexpr const char* kLearnMore = "LN_SettingsLearnMore_167323";

// Name under which a scroll to the tab is reported. Video and Appearance have none of their own
// and give 0.
std::int32_t trackingNameOf(std::uint64_t type) {
  switch (type) {
    case kVLVirtualEffectsTabBackgrounds:
      return VLVirtualEffectsPage::kTrackBackgrounds;
    case kVLVirtualEffectsTabAvatars:
      return VLVirtualEffectsPage::kTrackAvatars;
    case kVLVirtualEffectsTabFilters:
      return VLVirtualEffectsPage::kTrackFilters;
    case kVLVirtualEffectsTabStudio:
      return VLVirtualEffectsPage::kTrackStudio;
    default:
      return 0;
  }
}

// The tag carries the tab type. Look-ups go by tag rather than by position, because the position
// depends on which tabs are listed.
std::shared_ptr<PVLTabItem> tab(const char* titleKey, std::int64_t tag) {
  auto item = PVLTabItem::plainItemWithTitle(localizedString(titleKey));
  item->setTag(tag);
  return item;
}
}  // namespace

// Built on first use and kept until reloadTabs drops it. A reference obtained earlier must not be
// used across that call.
const VLVirtualEffectsPage::TabItems& VLVirtualEffectsPage::tabItemsArray() {
  if (!tabItems_) tabItems_ = buildTabItems();
  return *tabItems_;
}

bool VLVirtualEffectsPage::canShowAvatarTab() {
  if (anyAvatarSectionEnabled()) return true;
  auto manager = effectsManager();
  // Avatars the machine cannot render still get their tab, with only its notice.
  return manager && manager->is3DAvatarEnabled() && !manager->canSupport3DAvatarEffect();
}

// Lists the tabs in the order of the strip. Video and Appearance are always there, even without a
// manager; the others depend on its settings. A tab that is enabled but beyond the machine's
// abilities is still listed, as a disabled tab with a notice.
VLVirtualEffectsPage::TabItems VLVirtualEffectsPage::buildTabItems() {
  TabItems items{tab("Video", kVLVirtualEffectsTabVideo), tab("LN_Appearance_643379", kVLVirtualEffectsTabAppearance)};
  auto manager = effectsManager();
  if (!manager) return items;
  // A locked setting removes the tab only if video backgrounds are off as well: locked and on
  // keeps it, locked and off drops it.
  bool backgroundsListed = !manager->isVideoVirtualBkgndLocked() || manager->isVideoVBEnable();
  bool filtersEnabled = manager->isFaceMakeupEnabled();
  bool canMakeUp = manager->canSupportFaceMakeup();
  // The Avatars notice keeps its link under key 6074; the Filters and Studio notices lose it.
  bool hideLink = VeltSDKSettingHelper::shouldHideLearnMoreBtn(kHideLearnMoreKey);
  std::string linkText = hideLink ? std::string() : localizedString(kLearnMore);
  std::string linkURL = hideLink ? std::string() : filterLearnMoreURL();
  if (backgroundsListed) items.push_back(tab("LN_Backgrounds_770243", kVLVirtualEffectsTabBackgrounds));
  if (canShowAvatarTab()) {
    auto avatars = tab("LN_VirtualAvatars_326342", kVLVirtualEffectsTabAvatars);
    if (!manager->canSupport3DAvatarEffect())
      avatars->disabledWithLinkWithTitle({}, localizedString("LN_NotSupportAvatars_370517"),
                                         localizedString(kLearnMore), VLVirtualEffectsHelpLinks::avatarsURL());
    items.push_back(avatars);
  }
  if (filtersEnabled) {
    auto filters = tab("LN_VideoFilters_1319141", kVLVirtualEffectsTabFilters);
    if (!canMakeUp)
      filters->disabledWithLinkWithTitle({}, localizedString("LN_NotSupportVideoFilters_184354"), linkText, linkURL);
    items.push_back(filters);
  }
  // Studio effects need more than their own switch: the Backgrounds or the Filters tab has to be
  // available too.
  if (manager->isStudioEffectsEnabled() && (backgroundsListed || filtersEnabled)) {
    auto studio = tab("LN_StudioEffects_1319141", kVLVirtualEffectsTabStudio);
    if (!canMakeUp)
      studio->disabledWithLinkWithTitle({}, localizedString("LN_NotSupportStudioEffects_189569"), linkText, linkURL);
    items.push_back(studio);
  }
  return items;
}

void VLVirtualEffectsPage::reloadTabs() {
  // The number is taken by value before the reset, as the list it comes from is about to be
  // destroyed.
  auto before = tabItemsArray().size();
  tabItems_.reset();
  const auto& now = tabItemsArray();
  // With another number of tabs the old index could point at a different tab, so the strip goes
  // back to the first one and the list to Video. With the same number the strip is only reloaded
  // and the list does not scroll.
  if (now.size() != before && !now.empty()) {
    tabView()->reloadWithSelectedIndex(0);
    selectTabItemWithType(kVLVirtualEffectsTabVideo);
  } else {
    tabView()->reload();
  }
}

std::vector<std::shared_ptr<PVLTabItem>> VLVirtualEffectsPage::allTabItems(PVLTabView&) { return tabItemsArray(); }

void VLVirtualEffectsPage::aTabDidSelect(PVLTabView& strip, std::int64_t cause) {
  // scrollToType and onClipViewBoundsDidChange set the strip's index themselves. Reacting only to
  // clicks keeps such a change from scrolling the list in turn.
  if (cause != PVLTabView::kCauseUserClick) return;
  const auto& items = tabItemsArray();
  auto index = strip.selectedIndex();
  // An index outside the list, such as a negative one for no selection, gives tag 0, which
  // scrollToType treats as the top of the list.
  std::int64_t tag =
      index >= 0 && index < static_cast<std::int64_t>(items.size()) ? items[static_cast<std::size_t>(index)]->tag() : 0;
  selectTabItemWithType(static_cast<std::uint64_t>(tag));
}

std::int64_t VLVirtualEffectsPage::selectedTabTag() {
  const auto& items = tabView()->items();
  auto index = tabView()->selectedIndex();
  return index >= 0 && index < static_cast<std::int64_t>(items.size()) ? items[static_cast<std::size_t>(index)]->tag()
                                                                       : 0;
}

// Null-tolerant front of tabTypeOfOwnSection; 0 stands for no tab.
std::int32_t VLVirtualEffectsPage::tabTypeOfSection(const VLVirtualEffectsSection* viewModel) const {
  return viewModel ? tabTypeOfOwnSection(viewModel) : 0;
}

// Has to run again whenever sections_ changes, since sectionIndexOfTabType answers from this table
// alone.
void VLVirtualEffectsPage::indexSectionsByTabType() {
  // Slots hold the section index plus one, so that 0 can mean "no section of this type".
  firstSectionOfTabType_.fill(0);
  // Runs from the back so that the first section of a type is written last and stays. If sections
  // 1 and 2 both belong to Appearance, its slot gets 3, then 2, and sectionIndexOfTabType returns
  // 1. An empty list skips the loop.
  for (std::size_t i = sections_.size(); i-- > 0;) {
    auto type = static_cast<std::uint64_t>(tabTypeOfSection(sections_[i].get()));
    // A negative type has become a huge number by the cast and fails the upper bound.
    if (type >= kFirstTabType && type <= kLastTabType) firstSectionOfTabType_[type] = static_cast<std::int64_t>(i) + 1;
  }
}

// Gives -1 both for a type out of range and for one without a section, as an empty slot is 0 - 1.
std::int64_t VLVirtualEffectsPage::sectionIndexOfTabType(std::uint64_t type) const {
  if (type < kFirstTabType || type > kLastTabType) return -1;
  return firstSectionOfTabType_[type] - 1;
}

// Empty for a null section and also for a section whose tab is not listed; callers then leave the
// strip as it is.
std::optional<std::int64_t> VLVirtualEffectsPage::findTabViewIndexForViewModel(
    const VLVirtualEffectsSection* viewModel) {
  if (!viewModel) return std::nullopt;
  auto type = tabTypeOfSection(viewModel);
  const auto& items = tabItemsArray();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i]->tag() == type) return static_cast<std::int64_t>(i);
  return std::nullopt;
}

void VLVirtualEffectsPage::selectTabItemWithType(std::uint64_t type) {
  VL_CHECK_MAIN_THREAD();
  // Choosing a tab leaves the create-background flow, which otherwise would go on covering the
  // list that is about to scroll.
  hideCreateBackgroundFlow();
  selectedTab_ = static_cast<std::int32_t>(type);
  scrollToType(type, 0, type);
}

// Scrolls to the first section of one type and selects the tab of another. They are the same for a
// chosen tab and can differ for a search entry.
void VLVirtualEffectsPage::scrollToType(std::uint64_t type, double upwardOffset, std::uint64_t tabViewType) {
  log("scrollToType:upwardOffset:tabViewType:", "type=" + std::to_string(type));
  auto section = sectionIndexOfTabType(type);
  std::int32_t name = trackingNameOf(type);
  // Without a section of this type the list goes to its first section, and the visit is reported
  // under 0 rather than under a tab that was not reached.
  if (section < 0) section = 0, name = 0;
  scrollToSection(section, upwardOffset);
  const auto& items = tabItemsArray();
  // Stays 0, the first tab, if no listed tab carries the wanted type.
  std::int64_t index = 0;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (static_cast<std::uint64_t>(items[i]->tag()) == tabViewType) {
      index = static_cast<std::int64_t>(i);
      break;
    }
  tabView()->setSelectedIndex(index);
  // Every selection is reported, the page's own too.
  if (auto manager = effectsManager()) manager->trackVESettingInteractionWithName(name, {});
  // Avatars are reported to a second tracker too. The name was set to 0 above if there is no
  // avatar section, so the fallback to the top does not count as a visit.
  if (name == kTrackAvatars)
    VLMEventTracker::trackVideoAvatarClientInteractionWithEventSource(kAvatarTrackSource, kAvatarTrackLocation,
                                                                      kAvatarTrackName, nullptr);
}

// The offset is added to the header's position. For a header at 600, an offset of 72 scrolls to
// 672 and leaves it 72 above the visible top, while -384 scrolls to 216 and leaves it 384 below.
void VLVirtualEffectsPage::scrollToSection(std::int64_t section, double upwardOffset) {
  log("scrollToSection:upwardOffset:", "section=" + std::to_string(section));
  auto layout = collectionView_->collectionViewLayout();
  if (!layout || !layout->respondsToSupplementaryViewAttributes()) {
    log("scrollToSection:upwardOffset:", "layout return");
    return;
  }
  auto header = layout->layoutAttributesForSupplementaryViewOfKind(NSCollectionElementKindSectionHeader, {section, 0});
  if (!header) {
    log("scrollToSection:upwardOffset:", "attributes return");
    return;
  }
  // Not clamped here: the clip view keeps the list within its ends.
  const auto& scroll = imageScrollView();
  scroll->scrollClipViewToPoint(scroll->contentView(), {0, header->frame.origin.y + upwardOffset});
  // Brings the scrollers in line with the clip view, which was moved directly.
  scroll->reflectScrolledClipView(scroll->contentView());
  collectionView_->reloadData();
}

// Aligns the end of the last background section with the lower edge of the visible part, for a
// search entry at the bottom of that tab.
void VLVirtualEffectsPage::scrollToVBFooter() {
  const auto* target = lastBackgroundSection();
  std::int64_t section = -1;
  for (std::size_t i = 0; i < sections_.size(); ++i)
    if (sections_[i].get() == target) section = static_cast<std::int64_t>(i);
  // Both tests are needed: a null target could equal an empty slot in sections_ and yield an
  // index.
  if (!target || section < 0) return;
  auto layout = collectionView_->collectionViewLayout();
  if (!layout || !layout->respondsToSupplementaryViewAttributes()) return;
  auto footer = layout->layoutAttributesForSupplementaryViewOfKind(NSCollectionElementKindSectionFooter, {section, 0});
  if (!footer) return;
  const auto& scroll = imageScrollView();
  auto clip = scroll->contentView();
  // A footer at 900 with a height of 40, in a clip view 500 high, gives 440 plus the margin.
  double y = footer->frame.origin.y + footer->frame.size.height - clip->bounds().size.height + kFooterMargin;
  // A list shorter than the visible part would give a negative position, so it stays at the top.
  scroll->scrollClipViewToPoint(clip, {0, y < 0 ? 0 : y});
  scroll->reflectScrolledClipView(clip);
}

void VLVirtualEffectsPage::boundsDidChangeNotification(const NSNotification&) {
  // Only the last change of a burst counts, once the list has rested.
  const auto& proxy = selfProxy();
  proxy->cancelPreviousPerformRequests("onClipViewBoundsDidChange");
  // The page may be closed while the delay runs; the step then does nothing.
  auto weak = weakSelf(this);
  proxy->performAfterDelay("onClipViewBoundsDidChange", kScrollSettleDelay, [weak] {
    if (auto self = weak.lock()) self->onClipViewBoundsDidChange();
  });
}

// Reverse of scrollToType: reads the position the list came to rest at and moves the strip to
// match. It only sets the index, without scrolling or reporting.
void VLVirtualEffectsPage::onClipViewBoundsDidChange() {
  auto layout = collectionView_->collectionViewLayout();
  if (!layout || !layout->respondsToSupplementaryViewAttributes()) return;
  const auto& scroll = imageScrollView();
  double y = scroll->contentView()->bounds().origin.y;
  double visibleHeight = scroll->frame().size.height;
  const std::string headerKind = NSCollectionElementKindSectionHeader;  // made once for the seven look-ups
  auto first = layout->layoutAttributesForSupplementaryViewOfKind(headerKind, {0, 0});
  if (!first) return;
  // The first header of the list sets the distance to beat, whether or not its section belongs to
  // a candidate type.
  double bestDistance = std::fabs(y - first->frame.origin.y);
  std::int64_t best = -1;
  // Example with headers 30 high, y = 500 and 400 visible: headers at 0, 480 and 700 are 500, 20
  // and 200 away, so the one at 480 is chosen. One at 880 ends at 910, past 900, and is left out.
  for (auto type : kCandidateTypes) {
    auto section = sectionIndexOfTabType(type);
    if (section < 0) continue;
    // The first type that has a section is the fallback when no header comes closer than the first
    // one of the list.
    if (best < 0) best = section;
    auto header = layout->layoutAttributesForSupplementaryViewOfKind(headerKind, {section, 0});
    if (!header) continue;
    double distance = std::fabs(y - header->frame.origin.y);
    // A header below the visible part does not compete; ties keep the earlier one.
    if (header->frame.maxY() <= y + visibleHeight && distance < bestDistance) {
      bestDistance = distance;
      best = section;
    }
  }
  // The index table may be older than the section list, so the index is checked before it is used.
  if (best < 0 || best >= numberOfSections()) return;
  if (auto index = findTabViewIndexForViewModel(sections_[static_cast<std::size_t>(best)].get()))
    tabView()->setSelectedIndex(*index);
}
