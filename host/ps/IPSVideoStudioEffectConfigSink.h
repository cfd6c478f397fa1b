/*
 * Tells a listener that the download of a studio effect's data has ended, with its category,
 * config and status; the default ignores it.
 */
#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideoStudioEffectConfigSink {
 public:
  virtual ~IPSVideoStudioEffectConfigSink() = default;
  virtual void OnStudioEffectDataDownloaded(PSStudioEffectCategory category, const PSStudioEffectSingleConfig& config,
                                            std::int32_t status) {
    (void)category, (void)config, (void)status;
  }
};

}  // namespace ps
