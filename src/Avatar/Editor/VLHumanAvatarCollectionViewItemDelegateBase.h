/*
 * Pairs each message from a cell with a query that answers false by default. The cell asks the
 * query first and skips the message on false, so an implementer has to override both halves for a
 * message to arrive.
 */
#pragma once

// What a cell of the avatar editor's grid tells the grid; every method
// optional, each taking the cell.
template <class Copy>
class VLHumanAvatarCollectionViewItemDelegateBase {
 public:
  using Self = typename Copy::CollectionViewItemDelegate;
  using Item = typename Copy::CollectionViewItem;
  virtual ~VLHumanAvatarCollectionViewItemDelegateBase() = default;
  virtual bool respondsToViewItemWillDeselect() const { return false; }
  virtual void viewItemWillDeselect(Item& item) { (void)item; }
  virtual bool respondsToViewItemRequestRemove() const { return false; }
  virtual void viewItemRequestRemove(Item& item) { (void)item; }
  virtual bool respondsToViewItemShouldShowRemoveButtonWhenHovered() const { return false; }
  virtual bool viewItemShouldShowRemoveButtonWhenHovered(Item& item) {
    (void)item;
    return false;
  }
  // False here means the question is not implemented, while false from viewItemShouldSelect itself
  // is a refusal.
  virtual bool respondsToViewItemShouldSelect() const { return false; }
  virtual bool viewItemShouldSelect(Item& item) {
    (void)item;
    return false;
  }
  virtual bool respondsToViewItemDidSelect() const { return false; }
  virtual void viewItemDidSelect(Item& item) { (void)item; }
};
