#include "Avatar/Realistic/VLRACreationFlowController.h"

template class VLRACreationFlowControllerBase<VLRACreationFlowControllerTraits>;
