#pragma once

#include "Starling/VLBaseViewController.h"

// The generating step of the realistic-avatar flow at its least: a plain view
// and no delegate; the step's own work comes with its page.
template <class Traits>
class VLRAGeneratingViewControllerBase : public VLBaseViewController {};
