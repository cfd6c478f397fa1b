#pragma once

namespace NB_webservice {
// The host web service's certificate-verification event; nothing outside the
// web service reads it.
struct VerifyCertEvent_s;
}  // namespace NB_webservice
