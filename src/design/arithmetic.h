// SPDX-License-Identifier: GPL-3.0-or-later
// Stored quantities are floats; expressions are evaluated in long double and
// rounded when stored. An arithmetic fault (division by zero, overflow,
// invalid operation, a value too large for a float) is caught at the first
// stored value that carries it and turned into the stage's message.
#pragma once

#include <cfenv>

namespace korvellan {

constexpr double Pi = 3.141592653589793;
constexpr double Two_pi = 6.283185307179586;
constexpr double Quarter_pi = 0.7853981633974483;

struct TArithmetic_fault {};

// Set while a calculation runs with its fault tests deferred (see
// TDeferred_fault_tests), and whether a fault was raised on the way.
inline constinit thread_local bool Fault_tests_deferred = false;
inline constinit thread_local bool Deferred_fault_raised = false;

constexpr int Fault_flags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

#if defined(__x86_64__) && defined(__GNUC__)
// The flags are read from the x87 status word and the SSE control and status
// register directly: both hold them in the same bits as FE_* on x86-64, and a
// long double expression sets the first, a float or double one the second.
static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08);

// The fault flags raised since the last Clear_faults.
inline int Raised_faults() {
  unsigned short status;
  unsigned int control_status;
  __asm__ volatile("fnstsw %0" : "=am"(status));
  __asm__ volatile("stmxcsr %0" : "=m"(control_status));
  return static_cast<int>((status | control_status) & Fault_flags);
}

// Starts a guarded stage.
inline void Clear_faults() {
  if (Fault_tests_deferred && Raised_faults()) Deferred_fault_raised = true;
  unsigned int control_status;
  __asm__ volatile("fnclex");
  __asm__ volatile("stmxcsr %0" : "=m"(control_status));
  control_status &= ~0x3Fu;
  __asm__ volatile("ldmxcsr %0" : : "m"(control_status));
}
#else
inline int Raised_faults() { return std::fetestexcept(Fault_flags); }
inline void Clear_faults() {
  if (Fault_tests_deferred && Raised_faults()) Deferred_fault_raised = true;
  std::feclearexcept(FE_ALL_EXCEPT);
}
#endif

inline void Check_faults() {
  if (Raised_faults()) throw TArithmetic_fault{};
}

// Rounds an extended-precision value to the float that is stored.
inline float Store(long double value) {
  if (Fault_tests_deferred) return static_cast<float>(value);
  // The volatile store keeps the conversion ahead of the flag test.
  volatile float stored = static_cast<float>(value);
  Check_faults();
  return stored;
}

// Rounds a value to the float that is stored without testing the flags, for
// loops and stages that test them before every message and at their end: no
// step depends on a faulted value in any way that shows before the next test,
// so the command ends with the same message either way.
inline float Keep(long double value) { return static_cast<float>(value); }

// A value kept in extended precision (not rounded to a float).
inline long double Store_extended(long double value) {
  if (Fault_tests_deferred) return value;
  volatile long double stored = value;
  Check_faults();
  return stored;
}

// Runs a calculation with the fault tests deferred: Store and Store_extended
// round without testing the flags (testing them at every stored value costs
// more than the arithmetic), and Faulted() tells afterwards whether any fault
// was raised on the way. The flags are sticky, and Clear_faults notes those
// it clears. A calculation that faulted is then run once more with every
// stored value tested, so that it stops at the first faulting value as
// before; one that did not computed every value exactly as the tested run
// would. Check_faults still throws at once.
class TDeferred_fault_tests {
 public:
  TDeferred_fault_tests() {
    Clear_faults();
    Fault_tests_deferred = true;
    Deferred_fault_raised = false;
  }
  ~TDeferred_fault_tests() { Fault_tests_deferred = false; }
  TDeferred_fault_tests(const TDeferred_fault_tests&) = delete;
  TDeferred_fault_tests& operator=(const TDeferred_fault_tests&) = delete;
  bool Faulted() const { return Deferred_fault_raised || Raised_faults() != 0; }
};

}  // namespace korvellan
