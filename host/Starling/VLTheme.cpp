#include "Starling/VLTheme.h"

std::shared_ptr<VLTheme> VLTheme::classic() {
  static const auto theme = std::make_shared<VLTheme>(VLThemeNameClassic);
  return theme;
}
