#pragma once

#include "ps/IPSVideoStudioEffectConfigSink.h"

// Studio-effect callbacks, handed to the effects adapter on the service's thread.
class VLPSVideoStudioEffectConfigSink : public ps::IPSVideoStudioEffectConfigSink {
 public:
  void OnStudioEffectDataDownloaded(ps::PSStudioEffectCategory category, const ps::PSStudioEffectSingleConfig& config,
                                    std::int32_t status) override;
};
