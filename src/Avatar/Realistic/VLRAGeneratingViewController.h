/*
 * Binds a traits type to the generating page's base and declares that instantiation extern, so
 * includers don't emit it themselves.
 */
#pragma once

#include "Avatar/Realistic/VLRAGeneratingViewControllerBase.h"

// Empty: it serves only as the template argument that picks this copy's base.
struct VLRAGeneratingViewControllerTraits {};

// The meeting process's generating step.
class VLRAGeneratingViewController : public VLRAGeneratingViewControllerBase<VLRAGeneratingViewControllerTraits> {};

extern template class VLRAGeneratingViewControllerBase<VLRAGeneratingViewControllerTraits>;
