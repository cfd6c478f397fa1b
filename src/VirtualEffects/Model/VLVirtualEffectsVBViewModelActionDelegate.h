#pragma once

// What the Backgrounds section asks of the page.
class VLVirtualEffectsVBViewModelActionDelegate {
 public:
  virtual ~VLVirtualEffectsVBViewModelActionDelegate() = default;
  virtual void vbViewModelRequestCreateBackground() = 0;
  // The category sections changed: the page rebuilds its section list.
  virtual void vbViewModelDataDidChange() = 0;
};
using VLVECollectionVBViewModelActionDelegate = VLVirtualEffectsVBViewModelActionDelegate;
using VLSTVirtualEffectsCollectionVBViewModelActionDelegate = VLVirtualEffectsVBViewModelActionDelegate;
