#pragma once

#include <cstdint>
#include <map>

#include "ps/IPSVideoStudioEffectConfigSink.h"
#include "ps/PSTypes.h"

namespace ps {

using PSStudioEffectConfig = std::map<PSStudioEffectCategory, PSStudioEffectSingleConfig>;

// The studio effects of a scene, one entry per category, read and written whole.
class IPSVideoStudioEffectConfig {
 public:
  virtual ~IPSVideoStudioEffectConfig() = default;
  virtual void AddSink(IPSVideoStudioEffectConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoStudioEffectConfigSink* sink) = 0;
  // Studio effects kept for future meetings: non-zero when they are.
  virtual std::int32_t IsStudioEffectSettingPersist(PSScene scene, std::int32_t option) = 0;
  virtual void SetStudioEffectSettingPersist(PSScene scene, bool persist) = 0;
  // The styles of a kind (1 lip, 2 moustache, 3 eyebrows); null past the end.
  virtual std::int32_t GetStudioEffectItemCount(std::int32_t kind) = 0;
  virtual const PSStudioEffectListItem* GetStudioEffectItemAt(std::int32_t kind, std::int32_t position) = 0;
  // A style's data by its type and index: 1 when present, downloading, or the download accepted.
  virtual int IsStudioEffectDataReady(const PSStudioEffectSingleConfig& config) = 0;
  virtual int IsStudioEffectDataDownloading(const PSStudioEffectSingleConfig& config) = 0;
  virtual int DownloadStudioEffectData(const PSStudioEffectSingleConfig& config) = 0;
  virtual PSStudioEffectConfig GetStudioEffectConfig(PSScene scene) = 0;
  virtual void SetStudioEffectConfig(PSScene scene, const PSStudioEffectConfig& config) = 0;
};

}  // namespace ps
