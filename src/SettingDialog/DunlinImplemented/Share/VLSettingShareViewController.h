#pragma once

#include "SettingDialog/VLSettingItemViewController.h"

class VLSettingShareViewController : public VLSettingItemViewController {};
