/*
 * Spreads one key over eight separate fields and joins it again on demand; the fields hold the
 * only lasting copy here. Edits arrive in controlTextDidChange, which moves the focus or deals out
 * long text and then reports through checkFieldsFillStatus. Spaces are only for reading: they are
 * added on the way out in backupKey and dropped on the way in. Local strings that hold the key are
 * paired with a wipe object.
 */
#include "Encrypt/Panel/VLEncryptInputView.h"

#include "AppKit/NSBeep.h"
#include "AppKit/NSPasteboard.h"
#include "AppKit/NSWindow.h"
#include "Encrypt/VLEncryptSecret.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLButton.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLStackView.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"

namespace {

constexpr double kFieldWidth = 80, kFieldHeight = 32, kRowHeight = 34, kRowGap = 6, kSpacing = 8;

// Key texts are sized before they are filled: a buffer outgrown while
// appending would be given back with part of the key in it.
std::string withoutSpaces(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// Gives up to four characters from offset, fewer or none at the end: for "ABCDEF", offset 4 gives
// "EF" and offset 8 gives "". The size test is needed because substr throws when the offset lies
// past the end.
std::string groupAt(const std::string& key, std::size_t offset) {
  return key.size() >= offset ? key.substr(offset, std::min<std::size_t>(4, key.size() - offset)) : std::string();
}

}  // namespace

VLEncryptInputView::VLEncryptInputView(NSRect frame) : VLBaseView(frame) {}

VLEncryptInputView::~VLEncryptInputView() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s ", "-[VLEncryptInputView dealloc]"));
  if (cpButton_) cpButton_->setAction(nullptr);
}

std::shared_ptr<VLEncryptInputView> VLEncryptInputView::make(NSRect frame) {
  auto view = std::make_shared<VLEncryptInputView>(frame);
  // Done after make_shared, because the delegate and the copy action need a pointer to the owned
  // object, which does not exist during construction.
  view->initSubviews();
  return view;
}

void VLEncryptInputView::initSubviews() {
  firstStackView_ = std::make_shared<VLStackView>(NSRect{{0, 0}, {frame().size.width, kRowHeight}});
  secondStackView_ = std::make_shared<VLStackView>(NSRect{{0, kRowHeight + kRowGap}, {frame().size.width, kRowHeight}});
  for (const auto& row : {firstStackView_, secondStackView_}) {
    row->setOrientation(VLStackView::kOrientationHorizontal);
    row->setAlignment(VLStackView::kAlignmentCenterY);
    row->setSpacing(kSpacing);
    addSubview(row);
  }
  std::weak_ptr<NSTextFieldDelegate> self = std::dynamic_pointer_cast<NSTextFieldDelegate>(strongSelf(this));
  for (int i = 0; i < kGroups; ++i) {
    auto field = std::make_shared<VLTextField>();
    field->setSecretText(true);
    field->setFrame({{0, 0}, {kFieldWidth, kFieldHeight}});
    field->setBorderWidth(1);
    field->setBorderColor(VLHexColor(0xBABACC, 0xBABACC));
    field->setRadius(8);
    field->setAlignment(1);
    field->setDelegate(self);
    field->setAccessibilityLabel(localizedString("LN_Input_Key_386882") + " Part " + std::to_string(i + 1));
    field->setAllowedInputSourceLocales({"NSAllRomanInputSourcesLocaleIdentifier"});
    field->setPlaceholderString(unlocalized("xxxx"));
    // The position in fields_ is the group's place in the key; indexOf, setBackupKey and backupKey
    // all rely on it.
    fields_.push_back(field);
    (i < kFirstRow ? firstStackView_ : secondStackView_)->addSubview(field);
  }
  firstStackView_->relayoutUsingFrameCalculation();
  secondStackView_->relayoutUsingFrameCalculation();
  // In a view 440 wide the button starts at x 298, while three fields and two gaps take 3 * 80 + 2
  // * 8 = 256 points.
  cpButton_ = std::make_shared<VLButton>(NSRect{{frame().size.width - 130 - 12, kRowHeight + kRowGap + 5}, {24, 24}});
  cpButton_->setImage(resourceSvgImage("Setting_Copy"));
  cpButton_->setAccessibilityLabel(localizedString("Copy"));
  cpButton_->setLeftMargin(4);
  cpButton_->setRightMargin(4);
  std::weak_ptr<VLEncryptInputView> weak = weakSelf(this);
  cpButton_->setAction([weak](NSControl&) {
    if (auto view = weak.lock()) view->copyCode();
  });
  addSubview(cpButton_);
}

std::string VLEncryptInputView::backupKey() const {
  std::size_t length = 0;
  // One extra per group leaves room for the separators: eight full groups reserve 40 and use 39,
  // so the string does not regrow while filling. The caller gets its own copy of the key and has
  // to wipe it, as copyCode does.
  for (const auto& f : fields_) length += f->stringValue().size() + 1;
  std::string key;
  key.reserve(length);
  for (const auto& f : fields_) {
    if (f->stringValue().empty()) continue;
    if (!key.empty()) key += ' ';
    key += f->stringValue();
  }
  return key;
}

void VLEncryptInputView::setBackupKey(const std::string& key) {
  auto s = withoutSpaces(key);
  // Declared after s, so it is destroyed first, while the string still exists.
  VLEncryptWipedOnExit wipe(s);
  // A short key leaves the last groups empty, and characters after the 32nd are ignored.
  for (int i = 0; i < kGroups; ++i) fields_[i]->setStringValue(groupAt(s, static_cast<std::size_t>(i) * kGroupLength));
  checkFieldsFillStatus();
}

void VLEncryptInputView::updateToInputKeyMode(bool input) {
  for (auto& f : fields_) f->setEditable(input);
  cpButton_->setHidden(input);
  // Comes after the button is shown again; without a window focus() does nothing.
  if (!input) focus(cpButton_);
}

// Does not tell the delegate, so a button enabled for a full key keeps its state until the next
// check.
void VLEncryptInputView::clearAllFields() {
  for (auto& f : fields_) f->setStringValue("");
}

long VLEncryptInputView::indexOf(const NSTextField* field) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].get() == field) return static_cast<long>(i);
  return -1;
}

std::shared_ptr<VLTextField> VLEncryptInputView::getNextField(const NSTextField* field) const {
  long i = indexOf(field);
  return i >= 0 && i + 1 < kGroups ? fields_[i + 1] : nullptr;
}

void VLEncryptInputView::focus(const std::shared_ptr<NSView>& view) {
  if (auto w = view ? view->window() : nullptr) w->makeFirstResponder(view);
}

void VLEncryptInputView::hoverNextField(const NSTextField* field) {
  if (auto next = getNextField(field)) focus(next);
}

// Takes the text of one field and deals it out from there, four characters per group. "ABCDEFGHIJ"
// in the first field becomes ABCD, EFGH, IJ, with the focus on the third. A following group that
// already has text stops the loop, and whatever is left over then, or after the last group, is
// dropped.
void VLEncryptInputView::fillFollowTextFields(const NSTextField* field) {
  long start = indexOf(field);
  if (start < 0) return;
  auto t = withoutSpaces(fields_[start]->stringValue());
  VLEncryptWipedOnExit wipe(t);
  // The loop stops at a filled group, so the starting field must be emptied first.
  fields_[start]->setStringValue("");
  std::shared_ptr<VLTextField> target = fields_[start];
  std::size_t offset = 0;
  for (long i = start; i < kGroups; ++i, offset += kGroupLength) {
    auto& g = fields_[i];
    // Equal size and offset do not stop the loop: after exactly eight characters the third group
    // is set to empty and becomes the target, so typing goes on there.
    if (!g->stringValue().empty() || t.size() < offset) break;
    g->setStringValue(groupAt(t, offset));
    target = g;
  }
  focus(target);
}

void VLEncryptInputView::checkFieldsFillStatus() {
  bool complete = true;
  for (const auto& f : fields_)
    if (f->stringValue().size() < static_cast<std::size_t>(kGroupLength)) complete = false;
  if (auto d = delegate_.lock()) d->onConfirmButtonShouldEnabled(complete);
}

void VLEncryptInputView::copyCode() {
  auto key = backupKey();
  VLEncryptWipedOnExit wipe(key);
  if (key.empty()) {
    NSBeep();
    return;
  }
  auto& pasteboard = NSPasteboard::generalPasteboard();
  // NSPasteboard needs its types declared before the data is set; declaring them also clears the
  // old contents.
  pasteboard.declareTypes({NSPasteboardTypeString}, nullptr);
  pasteboard.setString(key, NSPasteboardTypeString);
  VLSpeecher::speakString("copied to clipboard");
}

void VLEncryptInputView::controlTextDidChange(const NSNotification& notification) {
  auto* field = static_cast<const NSTextField*>(notification.object);
  long i = indexOf(field);
  if (i < 0) return;
  // Both tests use the length from before any move. Four characters go on to the next field, five
  // or more are dealt out, and fewer leave the focus alone.
  auto length = fields_[i]->stringValue().size();
  if (length == static_cast<std::size_t>(kGroupLength)) hoverNextField(field);
  if (length > static_cast<std::size_t>(kGroupLength)) fillFollowTextFields(field);
  // Last, so that the delegate hears about the fields after any dealing out.
  checkFieldsFillStatus();
}
