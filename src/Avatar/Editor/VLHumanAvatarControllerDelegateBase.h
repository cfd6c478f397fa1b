#pragma once

#include <cstdint>

// The avatar creator manager as the cartoon editor's delegate: every
// decision is its. Each method is asked for before it is called.
template <class Copy>
class VLHumanAvatarControllerDelegateBase {
 public:
  using Self = typename Copy::ControllerDelegate;
  using Model = typename Copy::ElementModel;
  virtual ~VLHumanAvatarControllerDelegateBase() = default;
  virtual bool respondsToHasStartedPreview() const { return true; }
  virtual void hasStartedPreview() = 0;
  // YES when leaving now would lose changes.
  virtual bool respondsToNeedShowExitView() const { return true; }
  virtual bool needShowExitView() = 0;
  virtual bool respondsToHumanAvatarDidSave() const { return false; }
  virtual void humanAvatarDidSave() {}
  virtual bool respondsToHumanAvatarDidCancel() const { return false; }
  virtual void humanAvatarDidCancel() {}
  virtual bool respondsToSelectTitleAtIndex() const { return false; }
  virtual void selectTitleAtIndex(std::int64_t index) { (void)index; }
  virtual bool respondsToElementViewWillDeselectWithData() const { return false; }
  virtual void elementViewWillDeselectWithData(Model& data) { (void)data; }
  virtual bool respondsToElementViewDidSelectWithData() const { return false; }
  virtual void elementViewDidSelectWithData(Model& data) { (void)data; }
};
