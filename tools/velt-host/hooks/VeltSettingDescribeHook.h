#pragma once

// Developer hook for the simulated host: a JSON description of a part of the
// module's state ("recording"; null for another),
// for the host to print. The text lives until the next call.
const char* VeltSettingDescribe(const char* what);
