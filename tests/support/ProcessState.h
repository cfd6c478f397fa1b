#pragma once

namespace velt_testing {
// Puts every process-wide object the tests touch back to its first state:
// the module's singletons and load-time bindings, the buses, the run loop and
// every kit's facts and records. Runs after each test case, so a program's
// cases pass run whole, in any order.
void resetProcessState();
// Makes resetProcessState run after every test case of the program; the
// first TaskEnvironment calls it.
void resetAfterEachTest();
}  // namespace velt_testing
