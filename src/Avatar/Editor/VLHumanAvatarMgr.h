#pragma once

// The manager is declared with the meeting copy's classes.
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
