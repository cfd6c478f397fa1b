#pragma once

#include "ps/IPSAudioConfigSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSAudioConfigSink : public ps::IPSAudioConfigSink {};
