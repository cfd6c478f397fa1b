#pragma once

// Router event protocol of the host's voice notes.
class VLVoiceNotesProtocol {
 public:
  virtual ~VLVoiceNotesProtocol() = default;
  virtual void onVoiceNotesSettingChanged() {}
};
