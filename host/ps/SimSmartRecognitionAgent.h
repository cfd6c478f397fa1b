#pragma once

#include "ps/IPSSmartRecognitionAgent.h"

namespace ps {

class SimSmartRecognitionAgent : public IPSSmartRecognitionAgent {};

}  // namespace ps
