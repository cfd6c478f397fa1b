#pragma once

#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSVideoPhotorealisticAvatarConfigSink : public ps::IPSVideoPhotorealisticAvatarConfigSink {};
