#pragma once

#include <cstdint>

#include "ps/IPSShareCaptureMgrSink.h"

namespace ps {

class IPSShareAnnoMgr;

class IPSShareCaptureMgr {
 public:
  virtual ~IPSShareCaptureMgr() = default;
  virtual IPSShareAnnoMgr* GetShareAnnoMgr() = 0;
  virtual void AddSink(IPSShareCaptureMgrSink* sink) = 0;
  virtual void RemoveSink(IPSShareCaptureMgrSink* sink) = 0;
  virtual void SetMagicWindowFilterOnOff(bool on) = 0;
  // Takes the window out of the share (on) or puts it back.
  virtual void ChangeShareFilterWindowID(std::uint32_t windowID, bool on) = 0;
  virtual void SetSupportCaptureRetina(bool support) = 0;
  virtual void UpdateShareFilterMode(std::int32_t mode) = 0;
  virtual void UpdateHighlightMouseClick(bool highlight) = 0;
  virtual void SetOptimizeForVideoCapture(bool optimize) = 0;
};

}  // namespace ps
