// A label grid row reads and writes its field through the adapter.
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputItem.h"

#include "BusiModel/Commands/GirderLabels/unCaGirderLabelReadWrite.h"
#include "GirderLabelScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using GirderLabelInputItem = kvld::test::GirderLabelScene;

// The row holds only a field code and a span number; its text lives in the span label and is read
// and written through the adapter. Without an adapter it reads as empty.
TEST_F(GirderLabelInputItem, AGridRowReadsAndWritesItsFieldThroughTheAdapter)
{
    TCaGirderLabelReadWrite adapter;
    adapter.SetComponent(FMainFloor);
    std::unique_ptr<TCaGirderLabelInputItem> row(kvld::NewObject<TCaGirderLabelInputItem>());
    row->SetCode("DownSteel");
    row->SetSpanNo("3");
    EXPECT_EQ(row->GetExpr(), "") << "without adapter";
    row->SetReadWrite(&adapter);
    row->SetExpr("4c20");
    EXPECT_EQ(Span("3").GetDownSteel(), "4C20");
    EXPECT_EQ(row->GetExpr(), "4C20");
    // The refused 4X20 leaves the earlier 4C20 in the label, and the row asks for the message,
    // unlike a silent check.
    row->SetExpr("4X20");
    EXPECT_EQ(Span("3").GetDownSteel(), "4C20") << "a refused value is not written";
    EXPECT_EQ(MessageTexts().size(), 1u) << "and its message is shown";
}

} // namespace
