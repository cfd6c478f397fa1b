#pragma once

#include <memory>
#include <string>

#include "Starling/StarlingColor.h"
#include "Starling/VLContentSupplementaryView.h"
#include "Starling/VLTypography.h"

// A section's title header: the kit's supplementary view, kept out of the
// accessibility tree, in the primary text colour.
inline std::shared_ptr<VLContentSupplementaryView> VLVESectionTitleHeader(const std::string& title, int typograph = 3) {
  auto header = VLContentSupplementaryView::make();
  header->setAccessibilityElement(false);
  header->titleLabel()->setTextColor(StarlingColor::vlPriTextColor());
  header->titleLabel()->setFont(fontWithTypograph(typograph, false));
  header->showTitle(title);
  return header;
}
