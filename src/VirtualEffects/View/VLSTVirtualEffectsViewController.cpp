#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"

template class VLVirtualEffectsPageSections<VLSTPageSections>;
template class VLVirtualEffectsSectionedPage<VLSTPageSections, VLSTVirtualEffectsSearchable>;
