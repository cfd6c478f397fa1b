#pragma once

#include "SettingDialog/VLSettingItemViewController.h"

class VLSettingGeneralViewController : public VLSettingItemViewController {};
