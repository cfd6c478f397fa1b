#pragma once

// The main application's messaging module, a router singleton: what it
// allows of screen capture.
class VLMessageProtocol {
 public:
  virtual ~VLMessageProtocol() = default;
  virtual bool isDesktopScreenCaptureDisabledByGPO() = 0;
  virtual bool isScreenCaptureEnabled() = 0;
};
