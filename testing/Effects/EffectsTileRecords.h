#pragma once

// What the effects page's tiles show beyond their model, in standard types
// only: the hooks answer velt-host these records as they are.

#include <optional>
#include <string>

namespace velt_testing {

// What a background's thumbnail container draws.
struct EffectsTileContents {
  std::string contents;  // "nothing", a placeholder, or the file and its pixel size
  std::string gravity;
  bool veil = false;
  bool errorVeil = false;
  bool spinner = false;
  bool errorIcon = false;
  double alpha = 0;
};

struct EffectsTileBackgroundMarks {
  bool badge = false;
  bool remove = false;
  EffectsTileContents contents;
};

struct EffectsTileActionMarks {
  bool mask = false;
  bool gradientFill = false;
  bool gradientBorder = false;
};

// What a screen reader is told, and the marks of a background or an action tile.
struct EffectsTileLooks {
  std::string role, label, value, help;
  std::optional<EffectsTileBackgroundMarks> background;
  std::optional<EffectsTileActionMarks> action;
};

struct EffectsPopover {
  std::string content, link;
  bool key = false;
  bool closing = false;
};

struct EffectsTileConfirmationPanel {
  std::string message;
  bool ticked = false;
  bool ownWindow = false;
  bool key = false;
};

// A background's remove confirmation and its ask-before-deleting flag
// (nullopt: the tile has no interface to ask).
struct EffectsTileConfirmation {
  std::optional<EffectsTileConfirmationPanel> alert;
  std::optional<bool> ask;
};

struct EffectsTileFocus {
  bool focused = false;
  bool shown = false;
};

}  // namespace velt_testing
