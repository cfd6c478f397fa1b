#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

namespace velt_data {

// An element of the photorealistic avatars (a garment is category 2); both
// numbers are at least 1 when valid, and an id the host fills starts as {-1, -1}.
struct Custom3DAvatarElementId {
  std::int32_t type = -1;
  std::int32_t index = -1;
};

// What an avatar is generated from: the file id the generation takes and a
// local picture of the preview; empty strings when there is none.
struct PhotorealisticAvatarPreviewConfig {
  Bsk::CStringT<char> fileId;
  Bsk::CStringT<char> previewImagePath;
};

// One element as the meeting and the settings service list it.
struct PhotorealisticAvatarElement_s {
  Custom3DAvatarElementId elementId;
  std::int32_t version = 0;
  std::int32_t order = 0;
  Bsk::CStringT<char> thumbPath;
  Bsk::CStringT<char> thumbFileId;
  Bsk::CStringT<char> fileId;
  Bsk::CStringT<char> name;
  Bsk::CStringT<char> description;
};

}  // namespace velt_data
