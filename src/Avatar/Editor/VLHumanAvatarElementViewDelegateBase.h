/*
 * Each call is paired with a respondsTo query, which the grid asks before it makes the call.
 * Supplying records is on by default and has to be implemented. The three selection calls are off
 * by default, so overriding one has no effect until its query is overridden to return true as
 * well.
 */
#pragma once

#include <memory>
#include <vector>

// The avatar editor as the grid's delegate: it hands the grid its records
// and hears the user's picks.
template <class Copy>
class VLHumanAvatarElementViewDelegateBase {
 public:
  using Self = typename Copy::ElementViewDelegate;
  using ElementView = typename Copy::ElementView;
  using Model = typename Copy::ElementModel;
  virtual ~VLHumanAvatarElementViewDelegateBase() = default;
  virtual bool respondsToDatasInElementView() const { return true; }
  virtual std::vector<std::shared_ptr<Model>> datasInElementView(ElementView& view) = 0;
  virtual bool respondsToElementViewWillDeselectData() const { return false; }
  virtual void elementViewWillDeselectData(ElementView& view, Model& data) { (void)view, (void)data; }
  virtual bool respondsToElementViewShouldSelectData() const { return false; }
  virtual bool elementViewShouldSelectData(ElementView& view, Model& data) {
    (void)view, (void)data;
    return true;
  }
  virtual bool respondsToElementViewDidSelectData() const { return false; }
  virtual void elementViewDidSelectData(ElementView& view, Model& data) { (void)view, (void)data; }
};
