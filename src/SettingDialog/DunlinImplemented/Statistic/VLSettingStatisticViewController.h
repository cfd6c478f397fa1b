#pragma once

#include "SettingDialog/VLSettingItemViewController.h"

class VLSettingStatisticViewController : public VLSettingItemViewController {};
