#pragma once

// The main flow is declared with its copy.
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
