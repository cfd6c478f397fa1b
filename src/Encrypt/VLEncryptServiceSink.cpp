#include "Encrypt/VLEncryptServiceSink.h"

#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"

VLEncryptServiceSink::VLEncryptServiceSink() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s ", "VLEncryptServiceSink"));
}

VLEncryptServiceSink::~VLEncryptServiceSink() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s ", "~VLEncryptServiceSink"));
}
