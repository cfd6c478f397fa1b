#pragma once

#include <vector>

#include "App/IPTEventTrackerService.h"

// Test and velt-host controls of the simulated event-tracker service
// (host/App/SimulatedEventTracker.cpp). It keeps only category 25.
namespace app_controls {
IPTEventTrackerService* simulatedEventTrackerService();
// What the category-25 tracker was handed, in order.
std::vector<VNoticeInteractInfo_s> trackedNoticeInteractions();
std::vector<VAIKEventInfo_s> trackedAIEvents();
std::vector<VGeneralEventInfo_s> trackedGeneralEvents();
void resetSimulatedEventTracker();
}  // namespace app_controls
