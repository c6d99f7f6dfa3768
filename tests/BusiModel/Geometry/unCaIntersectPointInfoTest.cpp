/*
 * Measures lengths along a row of crossing points and checks how a reference finds the shape it
 * names. CrossingsOf builds the row on the X axis and SegmentLengths reads the listed pieces back
 * as strings; in both measurements, equal keys on neighbouring points mark a stretch inside one
 * shape. The last test builds a small tree of project, sheet and shapes, hangs a reference below
 * it and resolves ID paths from the top, before and after the shape is removed.
 */
#include "BusiModel/Geometry/unCaIntersectPointInfo.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaIntersectShape.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kvld::test::TPlainList;
using kvld::test::TRecordingProject;

namespace {

// An empty key marks a free point that lies on no shape. The cases list their points by rising X.
struct Crossing {
    double FX;
    const char* FKey;
};

std::unique_ptr<TCaIntersectPointInfoList> CrossingsOf(std::initializer_list<Crossing> Points)
{
    auto list = kvld::MakeObject<TCaIntersectPointInfoList>();
    for (const Crossing& c : Points) {
        const int index = list->AddXY(&TCaIntersectPointInfo::StaticClassInfo(), c.FX, 0);
        // The key is set after the point is added. The cast holds because AddXY was given the
        // class info of this very type.
        static_cast<TCaIntersectPointInfo*>(list->GetPoint(index))->SetKey(c.FKey);
    }
    return list;
}

std::vector<std::string> SegmentLengths(const TCaIntersectPointInfoList& List)
{
    auto strings = kvld::MakeObject<TStringList>();
    // The leftover entry shows that listing replaces the old contents; otherwise it would come
    // first in the result.
    strings->Add("stale");
    List.ListSegmentLengths(strings.get());
    std::vector<std::string> lines;
    for (int i = 0; i < strings->Count(); ++i)
        lines.push_back(strings->Get(i));
    return lines;
}

// A placed shape stand-in with a sort order of its component kind.
class TSortedShape : public TPlainList, public ICaCompSortOrder {
    KVLD_CLASS(TSortedShape, TPlainList)

public:
    // Any value other than the fallback 1000000 would do, so that the two outcomes can be told
    // apart.
    int GetCompSortOrder() override { return 30; }
};

KVLD_DEFINE_CLASS_INLINE(TSortedShape, TPlainList, nullptr, {})

} // namespace

TEST(IntersectPointInfoList, NetLengthBetweenTheOutermostCrossings)
{
    struct Case {
        std::initializer_list<Crossing> FPoints;
        double FNet;
    };
    // Results are rounded to whole units. With keys 7, 7, 8, 8 at 0, 200, 800 and 1000, the outer
    // stretches lie inside shapes and are left out: 800 - 200 = 600. When both outermost keys are
    // equal the net length is 0, whatever lies between.
    const Case cases[] = {
        {{{0, ""}}, 0},
        {{{0, ""}, {1234.4, ""}}, 1234},             // both free: the whole distance
        {{{0, ""}, {1234.6, "0\\7"}}, 1235},         // one crossing: the same
        {{{0, ""}, {0.4, "0\\7"}}, 0},               // ... which rounds to 0
        {{{0, "0\\7"}, {0.3, "0\\8"}, {0.4, "0\\9"}}, 0}, // differing keys only on coincident points
        {{{0, ""}, {200, "0\\7"}, {800, "0\\8"}, {1000, ""}}, 1000},
        {{{0, "0\\7"}, {200, "0\\7"}, {800, "0\\8"}, {1000, "0\\8"}}, 600},
        {{{0, "0\\7"}, {300, "0\\8"}, {700, "0\\8"}, {1000, "0\\7"}}, 0}, // both ends within one shape
    };
    for (const Case& c : cases) {
        const auto list = CrossingsOf(c.FPoints);
        EXPECT_EQ(list->GetNetLength(), c.FNet) << list->GetCount() << " points, last at "
                                                << list->GetLast()->GetX();
    }
}

TEST(IntersectPointInfoList, SegmentLengthsSkipPiecesInsideOneShapeAndBelowHalfAUnit)
{
    // The gap of 0.4 is dropped, 299.6 becomes 300, the stretch from 300 to 500 has the same key
    // at both ends and is skipped, 400.6 becomes 401 and 99.4 becomes 99.
    const auto list = CrossingsOf({{0, ""}, {0.4, ""}, {300, "0\\7"}, {500, "0\\7"}, {900.6, "0\\8"}, {1000, ""}});
    EXPECT_EQ(SegmentLengths(*list), (std::vector<std::string>{"300", "401", "99"}));
    list->ListSegmentLengths(nullptr); // nothing for no list
    EXPECT_FALSE(list->NeedUndoRedo());
    EXPECT_FALSE(list->GetFirst()->NeedUndoRedo());
}

TEST(IntersectShape, ResolvesItsShapeThroughTheTopOfItsOwnerChain)
{
    auto project = kvld::MakeObject<TRecordingProject>();
    // The IDs set here and below form the paths: 0 for the project, 1 for the sheet, then 2 or 3
    // for a shape.
    project->SetIDValue(0);
    auto* sheet = static_cast<TPlainList*>(project->AdoptList(kvld::NewObject<TPlainList>()));
    sheet->SetIDValue(1);
    auto* sorted = sheet->AddNew<TSortedShape>();
    sorted->SetIDValue(2);
    auto* plain = sheet->AddNew<TPlainList>();
    plain->SetIDValue(3);
    auto* owner = sheet->AddNew<TPlainList>();

    // Declared after the project, the reference is destroyed first, while its owner still exists.
    TCaIntersectShape reference;
    // Without an owner the reference is its own root, so a path has nothing to be looked up in.
    EXPECT_EQ(reference.GetRoot(), &reference);
    reference.SetIDPath("0\\1\\2");
    EXPECT_EQ(reference.GetShape(), nullptr); // the object itself offers no lookup
    reference.SetOwner(owner);
    EXPECT_EQ(reference.GetRoot(), project.get());
    EXPECT_EQ(reference.GetShape(), sorted);
    EXPECT_EQ(reference.GetSortOrder(), 30);
    reference.SetIDPath("0\\1\\3");
    EXPECT_EQ(reference.GetSortOrder(), 1000000); // a shape without a sort order
    // No child has the ID 9, so the path leads nowhere.
    reference.SetIDPath("0\\1\\9");
    EXPECT_EQ(reference.GetShape(), nullptr);
    EXPECT_EQ(reference.GetSortOrder(), 1000000);

    reference.SetIDPath("0\\1\\2");
    // Resolving once more just before the removal means that a remembered pointer would be caught
    // by the checks after it.
    ASSERT_EQ(reference.GetShape(), sorted);
    sheet->Remove(sorted); // freed: the reference must not answer it
    EXPECT_EQ(reference.GetShape(), nullptr);
    EXPECT_EQ(reference.GetSortOrder(), 1000000);
}
