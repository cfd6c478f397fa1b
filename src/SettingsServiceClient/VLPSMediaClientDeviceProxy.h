#pragma once

#include "ps/IPSMediaClientDeviceProxy.h"

// Answers the service's questions about installed components, on its thread.
class VLPSMediaClientDeviceProxy : public ps::IPSMediaClientDeviceProxy {};
