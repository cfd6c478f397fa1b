#pragma once

#include "VlPTKbCryptoNS/IVlKbServiceSink.h"

// Receives the key-backup service's results and hands them to the
// encryption manager singleton.
class VLEncryptServiceSink : public VlPTKbCryptoNS::IVlKbServiceSink {
 public:
  VLEncryptServiceSink();
  ~VLEncryptServiceSink() override;
};
