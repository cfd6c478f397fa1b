/*
 * Fills positional event records for the profile menu and passes them to one tracker found through
 * the router. The lookup runs anew for each event, and a record is dropped silently when no
 * tracker is found.
 */
#include "VLProfileMenuTrackHelper.h"

#include "App/IPTEventTrackerService.h"
#include "App/IVLPTHelper.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr std::int32_t kProfileMenuTrackerCategory = 25;
constexpr std::int32_t kAIKFeatureFamily = 96;

IPTEventTracker* tracker() {
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  auto* service = helper ? helper->PTEventTrackerService() : nullptr;
  return service ? service->GetTracker(kProfileMenuTrackerCategory) : nullptr;
}
}  // namespace

void VLProfileMenuTrackHelper::trackAIKProductType(std::int32_t productType, std::int32_t eventSource,
                                                   std::int32_t featureName, std::int32_t eventLocation,
                                                   std::int32_t eventType, std::int32_t eventName,
                                                   const std::string& noticeTitle, const std::string& noticeMessage) {
  (void)eventLocation;  // the record has no place for it
  VAIKEventInfo_s info;
  // The record goes by slot, not by parameter order: featureName comes last, in slot 6, behind
  // eventName in slot 5.
  info.values = {eventSource, 0, productType, kAIKFeatureFamily, eventType, eventName, featureName};
  if (!noticeTitle.empty()) info.texts[3] = Bsk::CStringT<char>(noticeTitle);
  if (!noticeMessage.empty()) info.texts[4] = Bsk::CStringT<char>(noticeMessage);
  if (auto* t = tracker()) t->TrackAIEvent(&info);
}

void VLProfileMenuTrackHelper::trackPlansAndBillingProfileMenuItemShowAndClick(bool isShow) {
  VGeneralEventInfo_s info;
  // A show puts 1 and 318 into slots 2 and 3, a click 2 and 319; the other slots are the same for
  // both.
  info.values = {6, 17, isShow ? 1 : 2, isShow ? 318 : 319, 26, 1, 1, 1, 1};
  if (auto* t = tracker()) t->TrackGeneralEvent(&info);
}
