#pragma once
// The application context of a benchmark program (made in main(), see
// BenchContext.cpp) ends after the benchmarks have run, before static objects
// are destroyed. State a program keeps across its benchmarks that needs the
// context to be freed (a project, a document) is handed in here.
#include <functional>

namespace kvld::bench {

// Runs Release once the benchmarks have run, while the context still stands;
// releases run in the reverse order of their hand-in.
void AtContextEnd(std::function<void()> Release);

} // namespace kvld::bench
