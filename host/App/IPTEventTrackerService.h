#pragma once

#include <array>
#include <cstdint>

#include "Plover/CStringT.h"

// The host's usage records. What each field means is the host's tracking;
// callers fill them in field order.

// A notice interaction: seven integers, five texts, two integers.
struct VNoticeInteractInfo_s {
  std::array<std::int32_t, 7> values{};
  std::array<Bsk::CStringT<char>, 5> texts{};
  std::array<std::int32_t, 2> tail{};
};

// An AI-product event: seven integers, five texts.
struct VAIKEventInfo_s {
  std::array<std::int32_t, 7> values{};
  std::array<Bsk::CStringT<char>, 5> texts{};
};

// A general event: nine integers, two texts.
struct VGeneralEventInfo_s {
  std::array<std::int32_t, 9> values{};
  std::array<Bsk::CStringT<char>, 2> texts{};
};

// One category's tracker; it copies what it is handed.
class IPTEventTracker {
 public:
  virtual ~IPTEventTracker() = default;
  virtual void TrackNoticeInteract(const VNoticeInteractInfo_s* info) = 0;
  virtual void TrackAIEvent(const VAIKEventInfo_s* info) = 0;
  virtual void TrackGeneralEvent(const VGeneralEventInfo_s* info) = 0;
};

// The main application's event-tracker service.
class IPTEventTrackerService {
 public:
  virtual ~IPTEventTrackerService() = default;
  // The tracker of a category; none for a category the host does not keep.
  virtual IPTEventTracker* GetTracker(std::int32_t category) = 0;
};
