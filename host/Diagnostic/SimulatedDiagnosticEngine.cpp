/*
 * Makes diagnostic engines for the host and lets the controls act as the newest one calling its
 * page. The factory records each engine in one shared state, and the controls go from there to the
 * engine's page, answering nullopt when either is gone. The state's mutex is released before the
 * page is called, so the page may use these controls itself.
 */
#include "Diagnostic/SimulatedDiagnosticEngine.h"

#include <mutex>

#include "Diagnostic/Controls.h"

namespace NB_webservice {
// Has no members, so the event that showCertificateEvent passes carries no data.
struct VerifyCertEvent_s {};
}  // namespace NB_webservice

namespace {
struct State {
  std::mutex mutex;
  bool enabled = false;
  // Weakly: the engine goes with its owner, and its page with it.
  std::weak_ptr<diagnostic::SimulatedDiagnosticEngine> engine;
  int made = 0;
};
State& state() {
  static State s;
  return s;
}
diagnostic::IDiagnosticPage* page() {
  auto engine = diagnostic_controls::engine();
  return engine ? engine->page() : nullptr;
}
}  // namespace

std::shared_ptr<diagnostic::IDiagnosticDelegate> diagnostic::CreateDiagnosticDelegate(IDiagnosticPage* page) {
  auto engine = std::make_shared<SimulatedDiagnosticEngine>(page);
  std::lock_guard lock(state().mutex);
  // Replaces the previous engine, which lives on with its owner but is out of the controls' reach.
  state().engine = engine;
  ++state().made;
  return engine;
}

bool diagnostic::DiagnosticsEnabledByHost() { return diagnostic_controls::diagnosticsEnabled(); }

namespace diagnostic_controls {
void setDiagnosticsEnabled(bool on) {
  std::lock_guard lock(state().mutex);
  state().enabled = on;
}
bool diagnosticsEnabled() {
  std::lock_guard lock(state().mutex);
  return state().enabled;
}
std::shared_ptr<diagnostic::SimulatedDiagnosticEngine> engine() {
  std::lock_guard lock(state().mutex);
  return state().engine.lock();
}
int enginesMade() {
  std::lock_guard lock(state().mutex);
  // Counts engines made since the last reset, including those already gone.
  return state().made;
}
std::optional<bool> postToPage(const std::string& text) {
  auto* p = page();
  if (!p) return std::nullopt;
  return p->PostMessageToWebview(Bsk::CStringT<char>(text));
}
std::optional<bool> revealPath(const std::string& path) {
  auto* p = page();
  if (!p) return std::nullopt;
  return p->ShowFileExplorer(Bsk::CStringT<char>(path));
}
std::optional<bool> showCertificateEvent() {
  auto* p = page();
  if (!p) return std::nullopt;
  NB_webservice::VerifyCertEvent_s event;
  return p->ShowCertViewer(event);
}
std::optional<std::string> askGuid() {
  auto* p = page();
  if (!p) return std::nullopt;
  Bsk::CStringT<char> guid;
  p->GetDiagWebviewGuid(guid);
  return guid.str();
}
void reset() {
  std::lock_guard lock(state().mutex);
  state().enabled = false;
  // Only forgets the engine; one that its owner still holds stays alive.
  state().engine.reset();
  state().made = 0;
}
}  // namespace diagnostic_controls
