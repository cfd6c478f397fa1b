#pragma once

#include <cstdint>

// Scrolls the declarative panel of a settings page (page ids 9..19) to the
// top; other ids do nothing.
void VLScrollSettingPageToTop(std::int32_t pageID);
