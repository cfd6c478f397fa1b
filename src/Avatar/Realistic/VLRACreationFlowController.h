#pragma once

// The meeting flow is declared with its copy.
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
