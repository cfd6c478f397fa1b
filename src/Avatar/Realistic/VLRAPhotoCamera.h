#pragma once

#include <string>

// A camera as the photo step's menu lists it: the service's record, and
// whether it is the camera in use.
struct VLRAPhotoCamera {
  std::string deviceID;
  std::string name;
  bool checked = false;
};
