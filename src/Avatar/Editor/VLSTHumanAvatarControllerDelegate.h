/*
 * Fixes the shared controller delegate template to VLSTHumanAvatarTraits, adding no calls.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarControllerDelegateBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarControllerDelegate : public VLHumanAvatarControllerDelegateBase<VLSTHumanAvatarTraits> {};
