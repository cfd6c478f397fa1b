#pragma once

struct VUIClientSettingEventParam;

// What the engine calls for every event of a settings panel, on any thread.
class CVUINewSettingEventHandler {
 public:
  virtual ~CVUINewSettingEventHandler() = default;
  virtual void OnSettingUIEvent(VUIClientSettingEventParam& param) = 0;
};
