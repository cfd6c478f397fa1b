#pragma once

namespace velt_host {

// The host's string table: the keys the module fills with arguments keep
// their placeholders (VeltHostStringTable.cpp).
void loadStringTable();

}  // namespace velt_host
