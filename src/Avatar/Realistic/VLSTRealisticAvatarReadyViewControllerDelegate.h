/*
 * Gives the ready step's delegate a distinct main-process type, adding no members.
 */
#pragma once

#include "Avatar/Realistic/VLRAReadyViewControllerDelegateBase.h"

class VLSTRealisticAvatarReadyViewControllerDelegate : public VLRAReadyViewControllerDelegateBase {};
