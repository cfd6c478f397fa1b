#pragma once

// Resolution of the module: single bits 1 to 128 and bit 30; 0 none.
using VLPSResolutionType = unsigned long;
