#pragma once

// The manager's place behind an editor shown alone: notes what the editor
// tells it, answers the exit question as told (nullopt: does not answer it)
// and may leave the optional reports unanswered. Each caller words the
// events its own way.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velt_testing {

struct AvatarEditorEvent {
  enum class Kind { PreviewStarted, ExitAsked, Saved, Cancelled, Tab, Left, Picked };
  Kind kind;
  std::int64_t index = -1;  // Tab
  std::string name;         // Left, Picked: the item; Saved: the caller's note
};

template <class Copy>
class AvatarEditorRecorder : public Copy::ControllerDelegate {
 public:
  using Model = typename Copy::Model;
  using Event = AvatarEditorEvent;
  using Kind = Event::Kind;

  void hasStartedPreview() override { note({Kind::PreviewStarted, -1, {}}); }
  bool respondsToNeedShowExitView() const override { return exitAnswer.has_value(); }
  bool needShowExitView() override {
    note({Kind::ExitAsked, -1, {}});
    return *exitAnswer;
  }
  bool respondsToHumanAvatarDidSave() const override { return answersOptional; }
  void humanAvatarDidSave() override { note({Kind::Saved, -1, saveNote ? saveNote() : std::string()}); }
  bool respondsToHumanAvatarDidCancel() const override { return answersOptional; }
  void humanAvatarDidCancel() override { note({Kind::Cancelled, -1, {}}); }
  bool respondsToSelectTitleAtIndex() const override { return answersOptional; }
  void selectTitleAtIndex(std::int64_t i) override { note({Kind::Tab, i, {}}); }
  bool respondsToElementViewWillDeselectWithData() const override { return answersOptional; }
  void elementViewWillDeselectWithData(Model& m) override {
    if (followsSelection) m.setIsSelected(false);
    note({Kind::Left, -1, m.name()});
  }
  bool respondsToElementViewDidSelectWithData() const override { return answersOptional; }
  void elementViewDidSelectWithData(Model& m) override {
    if (followsSelection) m.setIsSelected(true);
    note({Kind::Picked, -1, m.name()});
  }

  std::vector<Event> take() { return std::exchange(events_, {}); }

  std::optional<bool> exitAnswer = false;
  bool answersOptional = true;
  // As the manager does: an item's record follows its pick.
  bool followsSelection = false;
  // Read when the editor reports a save, kept with the event.
  std::function<std::string()> saveNote;

 private:
  void note(Event e) { events_.push_back(std::move(e)); }
  std::vector<Event> events_;
};

}  // namespace velt_testing
