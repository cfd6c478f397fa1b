#pragma once

#include "Foundation/NSObject.h"

// Boxes an opaque handle of the service; never frees it.
class VLPSHandleHolder : public NSObject {
 public:
  void* handle() const { return handle_; }
  void setHandle(void* handle) { handle_ = handle; }

 private:
  void* handle_ = nullptr;
};
