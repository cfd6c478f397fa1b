#pragma once

// The manager is declared with the main copy's classes.
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
