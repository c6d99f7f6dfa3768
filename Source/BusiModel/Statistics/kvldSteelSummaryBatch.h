#pragma once
// While a project calculation runs, the steel summaries take new bar paths
// aside and sort them in once when the run reads them at its end. Outside a
// run each path takes its sorted place at once, so nothing is left waiting
// for a read that may come outside any undo step (a report, a save), where
// the summaries' pages may not be written.

namespace kvld {

// While one stands on this thread, new summary paths wait. Scopes nest.
class TSteelSummaryBatchScope {
public:
    TSteelSummaryBatchScope();
    ~TSteelSummaryBatchScope();
    TSteelSummaryBatchScope(const TSteelSummaryBatchScope&) = delete;
    TSteelSummaryBatchScope& operator=(const TSteelSummaryBatchScope&) = delete;

    static bool Active();
};

} // namespace kvld
