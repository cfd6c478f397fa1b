#pragma once

#include "ps/IPSVideoFilterConfigSink.h"

// Video-filter callbacks, handed to the effects adapter on the service's thread.
class VLPSVideoFilterConfigSink : public ps::IPSVideoFilterConfigSink {
 public:
  void OnFilterDataDownloaded(const ps::PSVideoFilterSingleConfig& filter, std::int32_t status) override;
  void OnFilterListChanged() override;
};
