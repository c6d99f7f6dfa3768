/*
 * Checks how hanging bars and additional hoops are written into the span labels of a main beam and
 * taken out again. AddLabelEntry appends one entry to the label of a span, joined by "/", together
 * with the shape path of the symbol and the width of the crossing beam. RemoveLabelEntry drops an
 * entry and has the beam apply its labels again. Both work on the label list alone, so the fake
 * beam below owns a real list with labels for spans 1 and 2 and counts the calls that come back to
 * it.
 */
#include "BusiModel/SteelCalc/kvldHangSteelLabelEntry.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaGirderLable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kvld::THangEntryKind;

// A main beam owning its span labels; it counts how often it takes them again.
class TMainBeam : public TCaBaseItem, public ICaComponent, public ICaGirderLableComponent {
    KVLD_CLASS(TMainBeam, TCaBaseItem)

public:
    TMainBeam() : FLables(kvld::MakeObject<TCaGirderLableList>())
    {
        // RemoveLabelEntry is handed just the list; this owner link ties the list to the beam
        // whose ApplyGirderLables is expected to be called.
        FLables->SetOwner(this);
        for (const char* span : {"1", "2"}) {
            auto* lable = kvld::NewObject<TCaGirderLable>();
            lable->SetOwner(FLables.get());
            lable->SetIsIn_SituLabel(true);
            lable->SetSpanNo(span);
            FLables->Add(lable);
        }
    }
    double GetLineWidth() override { return 300; }
    double GetHalfWidth() override { return 150; }
    std::int32_t GetPolygonID() override { return 0; }
    double GetSpanValue(std::string_view) override { return 0; }
    bool IsSectionChanged() override { return false; }
    std::string GetCompSubClass() override { return "框架梁"; }
    std::string GetFoundationBeamKind() override { return {}; }
    std::string GetSeismicGrade() override { return "二级"; }
    std::string GetSpanWidthText(std::string_view) override { return {}; }
    TCaGirderLableList* GetGirderLableList() override { return FLables.get(); }
    // Counts the calls and changes nothing, so the labels a test reads hold what the entry
    // functions wrote.
    void ApplyGirderLables(TCaGirderLableList*) override { ++FApplied; }

    // Dereferences the search result, so it may be asked only for spans "1" and "2", which the
    // constructor creates.
    TCaGirderLable& Span(const char* SpanNo) { return *FLables->FindBySpanNo(SpanNo); }

    std::unique_ptr<TCaGirderLableList> FLables;
    int FApplied = 0;
};

KVLD_DEFINE_CLASS_INLINE(TMainBeam, TCaBaseItem, nullptr, {})

// One crossing: both kinds, as the placement writes them.
void AddCrossing(TMainBeam& Beam, const char* SpanNo, const char* Width, const kvld::THangSteelNotations& Notations,
                 const char* Hanging, const char* Hoop)
{
    // Both calls carry the same width, yet the label shows it once for the pair. A failed ASSERT
    // here leaves this helper only; the calling test goes on.
    ASSERT_TRUE(kvld::AddLabelEntry(*Beam.FLables, SpanNo, THangEntryKind::Hanging, Width, Notations, Hanging));
    ASSERT_TRUE(kvld::AddLabelEntry(*Beam.FLables, SpanNo, THangEntryKind::AdditionalHoop, Width, Notations, Hoop));
}

} // namespace

TEST(HangSteelLabelEntry, EntryTextsPutACountInFrontAndZeroForEmptyNotations)
{
    struct Case {
        const char* Notation;
        const char* Hanging;
        const char* Hoop;
        int SymbolCount;
    };
    // "C16" has no count: the hanging text gets a 1 in front, the hoop text stays as it is and its
    // symbol count is 0. The bare "6" is itself a count, so it gets no prefix in either text.
    for (const Case& c : {Case{"C16", "1C16", "C16", 0}, Case{"2C16", "2C16", "2C16", 2}, Case{"", "0", "0", 0},
                          Case{"BF12.5", "1BF12.5", "BF12.5", 0}, Case{"8A10(4)", "8A10(4)", "8A10(4)", 8},
                          Case{"6", "6", "6", 6}}) {
        EXPECT_EQ(kvld::HangingEntryText(c.Notation), c.Hanging) << c.Notation;
        EXPECT_EQ(kvld::AdditionalHoopEntryText(c.Notation), c.Hoop) << c.Notation;
        EXPECT_EQ(kvld::AdditionalHoopSymbolCount(c.Notation), c.SymbolCount) << c.Notation;
    }
}

TEST(HangSteelLabelEntry, EachCrossingAddsOneEntryOfEachKindAndOneWidth)
{
    TMainBeam beam;
    const kvld::THangSteelNotations notations{"C16", "6"};
    AddCrossing(beam, "2", "250", notations, "a\\h1", "a\\p1");
    // The empty hoop path adds an entry but no path, so the label ends with two hoop entries and a
    // single path. Positions in the two lists need not match.
    AddCrossing(beam, "2", "300", notations, "a\\h2", "");
    TCaGirderLable& span = beam.Span("2");
    EXPECT_EQ(span.GetHangingSteel(), "1C16/1C16");
    EXPECT_EQ(span.GetAdditionalHoopSteel(), "6/6");
    EXPECT_EQ(span.GetBeamWidth(), "250/300");
    EXPECT_EQ(span.GetHangingSteelShapePaths(), (std::vector<std::string>{"a\\h1", "a\\h2"}));
    EXPECT_EQ(span.GetAdditionalSteelShapePaths(), (std::vector<std::string>{"a\\p1"}));
    EXPECT_EQ(beam.Span("1").GetBeamWidth(), "");
    // The beam has no label for span 3, so nothing can be written and the call says so.
    EXPECT_FALSE(kvld::AddLabelEntry(*beam.FLables, "3", THangEntryKind::Hanging, "250", notations, ""));

    // Empty notations still write their zero entries.
    AddCrossing(beam, "1", "200", {"", ""}, "", "");
    EXPECT_EQ(beam.Span("1").GetHangingSteel(), "0");
    EXPECT_EQ(beam.Span("1").GetAdditionalHoopSteel(), "0");
    EXPECT_EQ(beam.Span("1").GetBeamWidth(), "200");
}

TEST(HangSteelLabelEntry, RemovingASymbolDropsTheFirstEntryOfItsKindAndKeepsTheWidths)
{
    TMainBeam beam;
    // Both crossings use the same symbol paths, so a path cannot tell which entry is meant; the
    // removals below take the first one.
    AddCrossing(beam, "1", "250", {"2C16", "6"}, "h", "p");
    AddCrossing(beam, "1", "300", {"2C18", "8"}, "h", "p");
    TCaGirderLable& span = beam.Span("1");

    ASSERT_TRUE(kvld::RemoveLabelEntry(*beam.FLables, "1", THangEntryKind::Hanging, "h"));
    EXPECT_EQ(span.GetHangingSteel(), "2C18");
    // Every copy of a hanging symbol's path goes.
    EXPECT_TRUE(span.GetHangingSteelShapePaths().empty());
    EXPECT_EQ(beam.FApplied, 1);

    ASSERT_TRUE(kvld::RemoveLabelEntry(*beam.FLables, "1", THangEntryKind::AdditionalHoop, "p"));
    EXPECT_EQ(span.GetAdditionalHoopSteel(), "8");
    // Only the first copy of an additional-hoop symbol's path goes.
    EXPECT_EQ(span.GetAdditionalSteelShapePaths(), std::vector<std::string>{"p"});
    // Widths stay at two although one entry of each kind is gone, so they no longer pair up with
    // the entries.
    EXPECT_EQ(span.GetBeamWidth(), "250/300");
    EXPECT_EQ(beam.FApplied, 2);

    // The path list is already empty, but the last hanging entry still goes: the removal of an
    // entry does not depend on finding its path.
    ASSERT_TRUE(kvld::RemoveLabelEntry(*beam.FLables, "1", THangEntryKind::Hanging, "h"));
    EXPECT_EQ(span.GetHangingSteel(), "");
    EXPECT_FALSE(kvld::RemoveLabelEntry(*beam.FLables, "9", THangEntryKind::Hanging, "h"));
}
