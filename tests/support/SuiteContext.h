#pragma once
// Every test suite runs in a fresh application context of its layer: the test
// program makes it before the suite's first test and frees it after the last.
#include <memory>

namespace kvld {
class TContextCore;
class TAppContext;
} // namespace kvld

namespace kvld::test {

// The context of a suite of this test program's layer (defined once per layer).
std::unique_ptr<TContextCore> MakeSuiteContext();

// Sets up the test environment in the context made last, whether a suite's or
// a test's own (defined with MakeSuiteContext).
void PrepareTestContext();

// Frees the suite's context for the life of the scope, for tests of the context
// itself; the suite gets a fresh one afterwards.
class TWithoutSuiteContext {
public:
    TWithoutSuiteContext();
    ~TWithoutSuiteContext();
    TWithoutSuiteContext(const TWithoutSuiteContext&) = delete;
    TWithoutSuiteContext& operator=(const TWithoutSuiteContext&) = delete;
};

// A fresh application context for one test alone, in place of the suite's.
// Only the model tests link the application context.
template <class TContext>
class TFreshContext : private TWithoutSuiteContext, public TContext {
public:
    TFreshContext() { PrepareTestContext(); }
};
using TFreshAppContext = TFreshContext<TAppContext>;

} // namespace kvld::test
