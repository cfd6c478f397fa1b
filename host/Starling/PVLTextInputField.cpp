/*
 * Passes focus changes, typing and keys on to the field's blocks and delegate. It also remembers
 * the search field made last, so that typeIntoSearchField can reach it without being handed one.
 * That memory is weak, so it keeps no field alive, and gMutex guards it.
 */
#include "Starling/PVLTextInputField.h"

#include <mutex>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Starling/Controls.h"

namespace {
std::mutex gMutex;
std::weak_ptr<PVLTextInputField> gLatestSearchField;
}  // namespace

std::shared_ptr<PVLTextInputField> PVLTextInputField::searchFieldWithFrame(NSRect frame, std::string placeholder) {
  auto field = std::make_shared<PVLTextInputField>(frame);
  field->searchField_ = true;
  field->placeholder_ = std::move(placeholder);
  std::lock_guard lock(gMutex);
  gLatestSearchField = field;
  return field;
}

bool PVLTextInputField::becomeFirstResponder() {
  // Calls a copy, so the block may replace or clear firstResponderBlock_ while it runs.
  if (auto block = firstResponderBlock_) block(*this, true);
  return true;
}

bool PVLTextInputField::resignFirstResponder() {
  if (auto block = firstResponderBlock_) block(*this, false);
  return true;
}

void PVLTextInputField::typeTextForTesting(const std::string& text) {
  text_ = text;
  if (auto d = delegate()) d->textInputFieldDidUpdate(*this, text);
}

bool PVLTextInputField::keyActionForTesting(long keyAction) {
  auto d = delegate();
  return d && d->textInputFieldShouldProcessKeyAction(*this, keyAction);
}

void PVLTextInputField::pressTabForTesting() {
  if (auto block = tabKeyBlock_) block();
}

namespace starling_controls {
bool typeIntoSearchField(const std::string& text) {
  std::shared_ptr<PVLTextInputField> field;
  {
    std::lock_guard lock(gMutex);
    // The strong pointer outlives the lock, so a callback that makes another search field can take
    // gMutex without deadlocking.
    field = gLatestSearchField.lock();
  }
  auto window = field ? field->window() : nullptr;
  if (!window || !window->isVisible()) return false;
  // The user clicks into the field first.
  window->makeFirstResponder(field);
  field->typeTextForTesting(text);
  return true;
}
}  // namespace starling_controls
