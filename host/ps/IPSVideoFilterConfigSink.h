#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideoFilterConfigSink {
 public:
  virtual ~IPSVideoFilterConfigSink() = default;
  virtual void OnFilterDataDownloaded(const PSVideoFilterSingleConfig& filter, std::int32_t status) {
    (void)filter, (void)status;
  }
  virtual void OnFilterListChanged() {}
};

}  // namespace ps
