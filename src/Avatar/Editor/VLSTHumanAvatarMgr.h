#pragma once

// The manager is declared with the main copy's classes.
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"

// The effects page's avatar section forwards its be-right-back call here by
// this name.
struct VLSTHumanAvatarTraits {
  static void cleanBRBIfNeeded() { VLSTHumanAvatarEditorCopy::backend().cleanBRBIfNeeded(); }
};
