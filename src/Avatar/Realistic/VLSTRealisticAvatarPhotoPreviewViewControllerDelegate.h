/*
 * Gives the photo preview delegate a distinct main-process type, adding no members.
 */
#pragma once

#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerDelegateBase.h"

class VLSTRealisticAvatarPhotoPreviewViewControllerDelegate : public VLRAPhotoPreviewViewControllerDelegateBase {};
