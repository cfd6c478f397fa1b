#pragma once

#include "SettingDialog/VLSettingItemViewController.h"

class VLSettingAudioViewController : public VLSettingItemViewController {};
