#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Plover/PhotorealisticAvatarElement.h"

// The photorealistic avatars a test or velt-host gives the simulated meeting
// or settings service, in one JSON form that both kits read:
//   {"avatars": [{"type": 2, "index": 1, "thumbnail": "/path.png", "state": 10}],
//    "garments": [{"type": 7, "index": 1, "version": 1, "order": 1, "thumbnail": "", "thumbnailFileId": "",
//                  "fileId": "", "name": "", "description": "",
//                  "preview": "missing|downloading|downloaded", "previewFileId": "", "previewPath": ""}],
//    "defaultPreview": {"fileId": "", "path": ""}, "model": "missing|downloading|downloaded",
//    "moderation": 0, "virtualCameras": ["camera id"]}
// Every key may be left out; an unknown key or a value of another type is
// refused. Garments are elements of category 2.
struct RealisticAvatarSeed {
  enum class Download { Missing, Downloading, Downloaded };
  struct Avatar {
    std::int32_t type = -1;
    std::int32_t index = -1;
    std::string thumbnail;
    std::int32_t state = 10;
  };
  struct Garment {
    velt_data::PhotorealisticAvatarElement_s element;
    Download preview = Download::Missing;
    velt_data::PhotorealisticAvatarPreviewConfig previewConfig;
  };

  static constexpr std::int32_t kGarmentCategory = 2;

  std::vector<Avatar> avatars;
  std::vector<Garment> garments;
  velt_data::PhotorealisticAvatarPreviewConfig defaultPreview;
  Download model = Download::Missing;
  std::int32_t moderation = 0;
  std::vector<std::string> virtualCameras;

  static std::optional<RealisticAvatarSeed> fromJSON(const nlohmann::json& seed, std::string* error = nullptr);
};

// What the face checks of a photo find, as a test sets them: the answer and,
// when set, the status and the nine face flags the check writes out (none:
// the outputs stay as they were).
struct RealisticPhotoCompliance {
  struct Result {
    std::int32_t status = 0;
    std::array<bool, 9> flags{};
  };
  std::int32_t answer = 1;
  std::optional<Result> result;
};
