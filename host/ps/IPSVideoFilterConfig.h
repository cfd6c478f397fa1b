#pragma once

#include <cstdint>
#include <vector>

#include "ps/IPSVideoFilterConfigSink.h"
#include "ps/PSTypes.h"

namespace ps {

// The filters the service offers and the applied list per scene. Records
// are the service's, valid until the list changes; null past the end.
class IPSVideoFilterConfig {
 public:
  virtual ~IPSVideoFilterConfig() = default;
  virtual void AddSink(IPSVideoFilterConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoFilterConfigSink* sink) = 0;
  // The filters applied in a scene.
  virtual std::vector<PSVideoFilterSingleConfig> GetAppliedVideoFilters(PSScene scene, std::int32_t option = 0) = 0;
  virtual void SetAppliedVideoFilters(PSScene scene, const std::vector<PSVideoFilterSingleConfig>& filters) = 0;
  virtual std::int32_t GetVideoFilterCount() = 0;
  virtual const PSVideoFilterItem* GetVideoFilterAt(std::int32_t position) = 0;
  // 1 when the filter's data is present / must be downloaded / started downloading.
  virtual int IsVideoFilterReady(const PSVideoFilterSingleConfig& filter) = 0;
  virtual int NeedDownloadVideoFilter(const PSVideoFilterSingleConfig& filter) = 0;
  virtual int DownloadVideoFilter(const PSVideoFilterSingleConfig& filter) = 0;
  // Deletes the filter for the user; 1 when it was listed.
  virtual int RemoveVideoFilter(const PSVideoFilterSingleConfig& filter) = 0;
  // Whether the applied filter is kept for all meetings.
  virtual int IsVideoFilterPersist(PSScene scene, std::int32_t option = 0) = 0;
  virtual void SetVideoFilterPersist(PSScene scene, bool persist) = 0;
};

}  // namespace ps
