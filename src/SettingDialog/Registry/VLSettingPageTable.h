#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "SettingAPI/VLSettingPageNumbers.h"
#include "SettingDialog/Page/VLSettingItemController.h"

class CVUISettingDataModel;
class IVLSettingBaseTab;

// What showSettingWithType does after it picks the page.
enum class VLSettingPageStep {
  Show,  // the page, with the context's anchor
  ShowWithoutAnchor,
  ShowVB,  // Video & Effects, then one of its sections
  ShowFilters,
  ShowAvatar,
  ShowVirtualEffects,
  ShowUnmuteAudioPrivacy,  // Meetings, then its privacy view
  ShowRingtoneWhileOpen,   // Notifications at the ringtones, only while Settings shows
};

struct VLSettingPageRoute {
  VLSettingPageType pageType = 0;
  VLSettingPageStep step = VLSettingPageStep::Show;
};

struct VLSettingEventRange {
  std::uint32_t first = 0, last = 0;
  constexpr bool contains(std::uint32_t id) const { return id >= first && id <= last; }
};

// Which argument of a panel event says it comes from a meeting's settings page.
enum class VLSettingMeetingFlag { None, FirstArgument, SecondArgument };

// A short list inside a constant row.
template <class T, std::size_t N = 6>
struct VLSettingList {
  T items[N]{};
  std::size_t count = 0;
  constexpr VLSettingList() = default;
  constexpr VLSettingList(std::initializer_list<T> list) {
    for (const auto& v : list) items[count++] = v;
  }
  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + count; }
  constexpr bool contains(const T& v) const {
    for (const auto& item : *this)
      if (item == v) return true;
    return false;
  }
};

// One page the module knows: its identity in every scheme and the functions
// that load, register and make its tab and item controller. Adding a page is
// a row in VLSettingPageTable.cpp, the page's own folder and its two icons;
// a row names the fields it sets and leaves the defaults out.
struct VLSettingPage {
  // A page other code names has its constant in VLSettingTabID.h; a page
  // nobody names has its number here alone.
  VLSettingTabID tabID = VLSettingTabIDNone;
  const char* name = nullptr;  // names the page in log lines
  // The record a built-in tab registers with; a page a host module
  // registers has no title here.
  const char* title = nullptr;  // localisation key or text
  std::int64_t priority = 0;
  bool searchable = false;
  std::int64_t implementedBy = 0;  // 1: a native page, registered with panel type 0
  const char* normalIcon = nullptr;
  const char* selectedIcon = nullptr;

  VLSettingItemType itemType = VLSettingItemTypeGeneral;  // also where the page has no controller
  VLSettingPanelType panelType = VLSettingPanelTypeNone;
  VLSettingList<VLSettingPageRoute> pageTypes{};
  VLSettingList<VLSettingMeetingType> meetingTypes{};
  VLSettingList<VLSettingEventRange, 2> eventRanges{};
  VLSettingMeetingFlag meetingFlag = VLSettingMeetingFlag::None;
  bool relaysEvents = false;  // events with no controller go to the tab
  // Search routing: the panel's scroll views, plain and in advanced mode, and
  // the one shown while the page's feature is off.
  const char* scrollView = nullptr;
  const char* advancedScrollView = nullptr;
  const char* disabledScrollView = nullptr;
  bool (*isDisabled)() = nullptr;
  std::int32_t scrollToTopID = 0;  // 0: none

  void (*load)(const VLSettingPage& row) = nullptr;  // binds the tab's protocol; nil when the host does
  void (*registerAtStartUp)() = nullptr;             // nil when the host registers the tab
  std::shared_ptr<IVLSettingBaseTab> (*tab)() = nullptr;
  std::shared_ptr<VLSettingItemController> (*makeController)() = nullptr;
  // The panel data model the tab activates when the window is about to become active.
  CVUISettingDataModel* (*dataModel)() = nullptr;

  constexpr bool isBuiltIn() const { return title != nullptr; }
  // The declarative tab type of the page's record.
  constexpr std::int32_t recordTabType() const {
    return implementedBy == 1 || panelType == VLSettingPanelTypeNone ? 0 : panelType;
  }
};

// Every page, in side-bar order.
std::span<const VLSettingPage> VLSettingPages();
const VLSettingPage* VLSettingPageWithTabID(VLSettingTabID tabID);
const VLSettingPage* VLSettingPageWithPanelType(VLSettingPanelType type);
const VLSettingPage* VLSettingPageWithMeetingType(VLSettingMeetingType type);
// The page serving an event id, or nil.
const VLSettingPage* VLSettingPageForEventID(std::uint32_t eventID);
// The page that answers events of an item type when no controller does, or nil.
const VLSettingPage* VLSettingPageRelayingItemType(VLSettingItemType type);
// The page of a page type and its route, or nil for a type no page serves.
const VLSettingPage* VLSettingPageWithPageType(VLSettingPageType type, VLSettingPageRoute* route);
const VLSettingPage* VLSettingPageWithScrollToTopID(std::int32_t id);
// The tab ids of the pages the registry's start-up registers, in side-bar order.
std::vector<VLSettingTabID> VLSettingSideBarOrder();
