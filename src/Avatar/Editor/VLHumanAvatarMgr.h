#pragma once

// The manager is declared with the meeting copy's classes.
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"

// The effects page's avatar section forwards its be-right-back call here by
// this name.
struct VLHumanAvatarTraits {
  static void cleanBRBIfNeeded() { VLHumanAvatarEditorCopy::backend().cleanBRBIfNeeded(); }
};
