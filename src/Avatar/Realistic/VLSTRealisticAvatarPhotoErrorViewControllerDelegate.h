/*
 * Gives the photo error delegate a distinct main-process type, adding no members.
 */
#pragma once

#include "Avatar/Realistic/VLRAPhotoErrorViewControllerDelegateBase.h"

class VLSTRealisticAvatarPhotoErrorViewControllerDelegate : public VLRAPhotoErrorViewControllerDelegateBase {};
