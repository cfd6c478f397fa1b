/*
 * Gives access to the audio device manager and the per-scene audio settings.
 */
#pragma once

namespace ps {

class IPSAudioConfig;
class IPSAudioDeviceMgr;

class IPSAudioAgent {
 public:
  virtual ~IPSAudioAgent() = default;
  virtual IPSAudioDeviceMgr* GetAudioDeviceMgr() = 0;
  virtual IPSAudioConfig* GetAudioConfig() = 0;
};

}  // namespace ps
