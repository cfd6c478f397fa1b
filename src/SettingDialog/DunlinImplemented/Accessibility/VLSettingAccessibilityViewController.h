#pragma once

#include "SettingDialog/VLSettingItemViewController.h"

class VLSettingAccessibilityViewController : public VLSettingItemViewController {};
