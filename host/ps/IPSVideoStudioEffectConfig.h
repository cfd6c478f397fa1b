#pragma once

#include <cstdint>
#include <map>

#include "ps/IPSVideoStudioEffectConfigSink.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideoStudioEffectConfig {
 public:
  using Configs = std::map<PSStudioEffectCategory, PSStudioEffectSingleConfig>;
  virtual ~IPSVideoStudioEffectConfig() = default;
  virtual void AddSink(IPSVideoStudioEffectConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoStudioEffectConfigSink* sink) = 0;
  // Studio effects kept for future meetings: non-zero when they are.
  virtual std::int32_t IsStudioEffectSettingPersist(PSScene scene, std::int32_t option) = 0;
  virtual void SetStudioEffectSettingPersist(PSScene scene, bool persist) = 0;
  // The styles of a kind (1 lip, 2 moustache, 3 eyebrows); null past the end.
  virtual std::int32_t GetStudioEffectItemCount(std::int32_t kind) = 0;
  virtual const PSStudioEffectListItem* GetStudioEffectItemAt(std::int32_t kind, std::int32_t position) = 0;
  // Every stored studio effect by category, read and written whole.
  virtual Configs GetStudioEffectConfigs(PSScene scene, bool* mandatory) = 0;
  virtual void SetStudioEffectConfigs(PSScene scene, const Configs& configs) = 0;
  // A style's data by its type and index: 1 when present, downloading, or the download accepted.
  virtual int IsStudioEffectDataReady(const PSStudioEffectSingleConfig& config) = 0;
  virtual int IsStudioEffectDataDownloading(const PSStudioEffectSingleConfig& config) = 0;
  virtual int DownloadStudioEffectData(const PSStudioEffectSingleConfig& config) = 0;
};

}  // namespace ps
