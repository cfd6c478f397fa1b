/*
 * Gives the Shortcuts page its own type; its behaviour is all inherited.
 */
#pragma once

#include "SettingDialog/VLSettingItemViewController.h"

class VLSettingShortcutsViewController : public VLSettingItemViewController {};
