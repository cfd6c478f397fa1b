#pragma once

// The apps platform's instance events live beside the platform itself.
#include "App/VLVappPTProtocol.h"
