/*
 * Counts the batch scopes standing on each thread, so Active stays true until the outermost ends.
 */
#include "BusiModel/Statistics/kvldSteelSummaryBatch.h"

namespace kvld {

namespace {
thread_local int tDepth = 0;
}

TSteelSummaryBatchScope::TSteelSummaryBatchScope() { ++tDepth; }

TSteelSummaryBatchScope::~TSteelSummaryBatchScope() { --tDepth; }

bool TSteelSummaryBatchScope::Active() { return tDepth > 0; }

} // namespace kvld
