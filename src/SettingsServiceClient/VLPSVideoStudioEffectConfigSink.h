#pragma once

#include "ps/IPSVideoStudioEffectConfigSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSVideoStudioEffectConfigSink : public ps::IPSVideoStudioEffectConfigSink {};
