#pragma once

#include "testing/Avatar/AvatarRecords.h"

// Prints the photo-generated screens the avatar window shows: the screen,
// the initial screen's flags, error and buttons, the spinner, the
// announcements and what the host received.
void VeltHostPrintPhotoGenerated(const velt_testing::PhotoGeneratedScreens& screens);
