#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AppKit/NSView.h"

class PVLTextInputField;

// The field's delegate; every method is optional.
class PVLTextInputFieldDelegate {
 public:
  virtual ~PVLTextInputFieldDelegate() = default;
  // The user changed the text.
  virtual void textInputFieldDidUpdate(PVLTextInputField& field, const std::string& text) { (void)field, (void)text; }
  // A key action of the field (the kit's numbering); YES when handled.
  virtual bool textInputFieldShouldProcessKeyAction(PVLTextInputField& field, long keyAction) {
    (void)field, (void)keyAction;
    return false;
  }
  virtual void textInputFieldDidChangePredicateValidationState(PVLTextInputField& field, bool valid) {
    (void)field, (void)valid;
  }
};

// The kit's text input. Headless: it keeps its text and settings and passes
// what the user does to its delegate and blocks.
class PVLTextInputField : public NSView {
 public:
  using FirstResponderBlock = std::function<void(PVLTextInputField& field, bool isFirstResponder)>;
  using TabKeyBlock = std::function<void()>;

  using NSView::NSView;
  // A search field: no header, the placeholder, no decorations.
  static std::shared_ptr<PVLTextInputField> searchFieldWithFrame(NSRect frame, std::string placeholder);

  bool acceptsFirstResponder() const override { return true; }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  const std::string& text() const { return text_; }
  // Sets the shown text; the delegate hears only of the user's changes.
  void setText(std::string text) { text_ = std::move(text); }
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
  bool isSearchField() const { return searchField_; }
  bool clearButtonTakesFocus() const { return clearButtonTakesFocus_; }
  void setClearButtonTakesFocus(bool on) { clearButtonTakesFocus_ = on; }

  std::shared_ptr<PVLTextInputFieldDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<PVLTextInputFieldDelegate> delegate) { delegate_ = std::move(delegate); }
  void setFirstResponderChangedBlock(FirstResponderBlock block) { firstResponderBlock_ = std::move(block); }
  void setTabKeyBlock(TabKeyBlock block) { tabKeyBlock_ = std::move(block); }

  // What the user does (tests and the simulated host).
  void typeTextForTesting(const std::string& text);
  bool keyActionForTesting(long keyAction);
  void pressTabForTesting();

 protected:
  std::string describeSelf() const override { return "text=\"" + text_ + "\""; }

 private:
  std::string text_;
  std::string placeholder_;
  bool searchField_ = false;
  bool clearButtonTakesFocus_ = false;
  std::weak_ptr<PVLTextInputFieldDelegate> delegate_;
  FirstResponderBlock firstResponderBlock_;
  TabKeyBlock tabKeyBlock_;
};
