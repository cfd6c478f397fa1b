#pragma once

#include "ps/IPSVideo3dAvatarConfigSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSVideoAvatarConfigSink : public ps::IPSVideo3dAvatarConfigSink {};
