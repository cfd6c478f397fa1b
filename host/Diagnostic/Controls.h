#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Diagnostic/SimulatedDiagnosticEngine.h"

// Test and velt-host controls of the diagnostics engine and the host's
// diagnostics capability.
namespace diagnostic_controls {
// The host setting that turns diagnostics on; off unless set.
void setDiagnosticsEnabled(bool on);
bool diagnosticsEnabled();
// The newest engine the factory made while its owner keeps it; nil otherwise.
std::shared_ptr<diagnostic::SimulatedDiagnosticEngine> engine();
int enginesMade();
// The engine calls its page; nullopt without an engine or page.
std::optional<bool> postToPage(const std::string& text);
std::optional<bool> revealPath(const std::string& path);
std::optional<bool> showCertificateEvent();
// The GUID the page gave, starting from "" (nullopt without an engine).
std::optional<std::string> askGuid();
void reset();
}  // namespace diagnostic_controls
