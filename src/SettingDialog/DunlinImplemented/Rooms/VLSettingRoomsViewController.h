#pragma once

#include "SettingDialog/VLSettingItemViewController.h"

class VLSettingRoomsViewController : public VLSettingItemViewController {};
