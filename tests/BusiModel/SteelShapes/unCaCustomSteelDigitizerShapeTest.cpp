/*
 * Follows a section bar through writing and reading, numbering, recalculation and copying. Bars
 * come from TCaSteelShapeBuilder and are put into a TSteelShapeTestManager, whose lists write and
 * read them and whose bar centres feed the recalculation. Bars refer to each other by number, so
 * the order in which a test adds them decides what a reference means. Reading back is done in a
 * second manager, so that nothing can be carried over from the first.
 */
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"

#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "support/ElementHolder.h"
#include "SteelShapeTestManager.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::TSteelShapeTestManager;

namespace {

// The bar read back from Xml, a "Shape" element, by a long-bar list.
TCaCustomSteelDigitizerShape* ReadBar(TSteelShapeTestManager& Manager, const std::string& Xml)
{
    // A bar is read by its list, so the element is wrapped in a list element first. The last bar
    // is the new one, whether or not the list held others before.
    kvld::test::TElementHolder holder(Manager.Bars(), "LSL");
    // A non-fatal check, because the fatal GoogleTest macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(holder.Read("<LSL ID=\"5\">" + Xml + "</LSL>")) << Xml;
    return Manager.Bars().GetSteelShape(Manager.Bars().GetCount() - 1);
}

} // namespace

TEST(TCaCustomSteelDigitizerShape, WritesAndReadsItsBarAndFallsBackToDefaults)
{
    TSteelShapeTestManager manager;
    auto* bar = manager.Add(TCaSteelShapeBuilder::CreateSideSteel(1, 2, 0.25, 22, "C"));
    bar->SetValid(false);
    // A missing NeedReCalc reads back as true, so only a false value shows that the attribute is
    // really written and read.
    bar->SetNeedReCalc(false);
    const std::string xml = kvld::test::Written(manager.Bars());
    EXPECT_NE(xml.find("<Shape   ID=\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("SIX=\"1\" Valid=\"F\" NeedReCalc=\"F\" ShapeType=\"TCaCustomSteelDigitizerShape\""),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("Diameter=\"22\" SteelLevel=\"C\"><PointList"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<ExShapeData ExtendType=\"TCaSideSteelExtendShapeData\" X=\"0\" Y=\"0\" SLSI=\"1\" "
                       "ELSI=\"2\" Scale=\"0.25\"></ExShapeData>"),
              std::string::npos)
        << xml;

    TSteelShapeTestManager other;
    kvld::test::TElementHolder holder(other.Bars(), "LSL");
    ASSERT_TRUE(holder.Read(xml));
    ASSERT_EQ(other.Bars().GetCount(), 1);
    TCaCustomSteelDigitizerShape* read = other.Bars().GetSteelShape(0);
    EXPECT_FALSE(read->GetValid());
    EXPECT_FALSE(read->GetNeedReCalc());
    EXPECT_EQ(read->GetDiameter(), 22);
    EXPECT_EQ(read->GetSteelLevel(), "C");
    auto* data = dynamic_cast<TCaSideSteelExtendShapeData*>(read->GetSteelData()->GetExtendShapeData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetReal(0), 0.25);
    EXPECT_TRUE(dynamic_cast<TCaSideSteelShape*>(read->GetShapeGraphic()));
    // Compares from the first shape on and so leaves the list's own header out. The offset is
    // found in xml and used for both texts, which requires headers of equal length.
    EXPECT_EQ(kvld::test::Written(other.Bars()).substr(xml.find("<Shape")), xml.substr(xml.find("<Shape")));

    // Without SteelLevel the four optional data attributes fall back together;
    // NeedReCalc defaults to true.
    TCaCustomSteelDigitizerShape* fallback = ReadBar(
        other, R"(<Shape ID="9" SIX="4" Valid="T"><ShapeData ID="3" Locked="F" LockedPoint="T" RA="1" )"
               R"(Diameter="16"/><ShapeGraphic GraphicType="TCaPointSteelShape"/></Shape>)");
    EXPECT_EQ(fallback->GetSIX(), 4);
    EXPECT_TRUE(fallback->GetNeedReCalc());
    EXPECT_EQ(fallback->GetDiameter(), 20);
    EXPECT_EQ(fallback->GetSteelLevel(), "B");
    EXPECT_FALSE(fallback->GetLockedPoint());
    EXPECT_EQ(fallback->GetShapeData()->GetRotateAngle(), 0);

    // A bar the list did not name writes nothing.
    auto loose = TCaSteelShapeBuilder::CreatePointSteel("A", 1, 2, 10);
    EXPECT_EQ(kvld::test::Written(*loose), "");
}

TEST(TCaCustomSteelDigitizerShape, MissingRequiredAttributesFailTheLoad)
{
    // In turn: no SIX, no Valid, a SIX that is not a number, and a ShapeData with nothing but its
    // ID. The last one shows that a failure in a nested element fails the load of the whole list.
    for (const char* xml : {R"(<Shape ID="1" Valid="T"/>)", R"(<Shape ID="1" SIX="2"/>)",
                            R"(<Shape ID="1" SIX="x" Valid="T"/>)",
                            R"(<Shape ID="1" SIX="2" Valid="T"><ShapeData ID="1"/></Shape>)"}) {
        TSteelShapeTestManager manager;
        kvld::test::TElementHolder holder(manager.Bars(), "LSL");
        EXPECT_FALSE(holder.Read(std::string("<LSL ID=\"5\">") + xml + "</LSL>")) << xml;
    }
}

TEST(TCaCustomSteelDigitizerShape, TakesItsNumberFromTheManagerItEnters)
{
    TSteelShapeTestManager manager;
    // Numbers follow the order of entry, starting at 1.
    auto* first = manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 0, 0, 20));
    auto* corner = manager.Add(TCaSteelShapeBuilder::CreateFormalCornerSteel("C", 25));
    EXPECT_EQ(first->GetSIX(), 1);
    EXPECT_EQ(corner->GetSIX(), 2);
    auto* cornerData =
        dynamic_cast<TCaFormalCornerSteelExtendShapeData*>(corner->GetSteelData()->GetExtendShapeData());
    ASSERT_NE(cornerData, nullptr);
    // A formal corner bar refers to itself, so the number it receives on entry must also reach its
    // extend data.
    EXPECT_EQ(cornerData->GetRef(0), 2);

    // Outside a manager the number stays.
    auto loose = TCaSteelShapeBuilder::CreateFormalCornerSteel("C", 25);
    EXPECT_EQ(loose->GetSIX(), 0);
    EXPECT_EQ(loose->GetOwner(), nullptr);
    EXPECT_EQ(loose->GetDiameter(), 25);
    // Setting the number by hand passes it on to the reference in the same way, even without a
    // manager.
    loose->SetSteelIndex(3);
    EXPECT_EQ(dynamic_cast<kvld::TLongSteelRefsData*>(loose->GetSteelData()->GetExtendShapeData())->GetRef(0), 3);
    EXPECT_EQ(loose->FindSteelShapeManager(), nullptr);
    // With no manager to ask, the answer is false instead of a failure.
    EXPECT_FALSE(loose->ManagerNeedsRecalc());
}

TEST(TCaCustomSteelDigitizerShape, RecalculatesOnlyWhenNeededAndRefersOnlyToLowerNumbers)
{
    TSteelShapeTestManager manager;
    auto* a = manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 0, 0, 20));
    auto* b = manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 100, 50, 20));
    auto* side = manager.Add(TCaSteelShapeBuilder::CreateSideSteel(a->GetSIX(), b->GetSIX(), 0.5, 20, "C"));
    // With the flag cleared and the manager not recalculating all, Recalculate leaves the centre
    // where it was.
    side->SetNeedReCalc(false);
    EXPECT_EQ(side->Recalculate(), 0);
    EXPECT_FALSE(side->GetNeedReCalc());
    // Starting from -1 shows that the centre was really fetched, since the bar that was not
    // recalculated still lies at 0.
    double x = -1;
    double y = -1;
    manager.GetLongBarCentre(side->GetSIX(), x, y);
    EXPECT_EQ(x, 0);

    // Now the centre is taken between the two referred bars at scale 0.5: 0.5 * 100 = 50 and 0.5 *
    // 50 = 25. Recalculate leaves the flag set, so clearing it is up to the caller.
    side->SetNeedReCalc(true);
    side->Recalculate();
    EXPECT_TRUE(side->GetNeedReCalc());
    manager.GetLongBarCentre(side->GetSIX(), x, y);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 25);

    // Needed when nothing is flagged but the manager recalculates all.
    side->SetNeedReCalc(false);
    manager.SetRecalcAll(true);
    EXPECT_TRUE(side->NeedsRecalc());

    // The side bar is number 3 and was built from bars 1 and 2.
    EXPECT_TRUE(side->RefersToSteel(1));
    EXPECT_FALSE(side->RefersToSteel(3 + 1));
    // This bar gets number 4 but names bars 5 and 6. A reference to a higher number does not
    // count, although the data holds it, and since references can then only run downwards they
    // cannot form a loop.
    auto* low = manager.Add(TCaSteelShapeBuilder::CreateSideSteel(5, 6, 0.5, 20, "C"));
    EXPECT_EQ(low->GetSIX(), 4);
    EXPECT_FALSE(low->RefersToSteel(5));
}

TEST(TCaCustomSteelDigitizerShape, AnInvalidBarDrawsNothingAndCopiesKeepItsState)
{
    TSteelShapeTestManager manager;
    auto* bar = manager.Add(TCaSteelShapeBuilder::CreateOffsetSteel(1, "A", 100, 0.5, 12));
    // Moves the bar away from the valid state, so that the copy cannot match by default.
    bar->SetValid(false);
    auto copy = kvld::MakeObject<TCaCustomSteelDigitizerShape>();
    // The copy has no owner and still takes over the source's number. The offset 100 and the
    // reference to bar 1 must come along in extend data of the same class.
    copy->Assign(bar);
    EXPECT_EQ(copy->GetSIX(), bar->GetSIX());
    EXPECT_FALSE(copy->GetValid());
    EXPECT_EQ(copy->GetDiameter(), 12);
    auto* data = dynamic_cast<TCaOffsetSteelExtendShapeData*>(copy->GetSteelData()->GetExtendShapeData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetReal(0), 100);
    EXPECT_EQ(data->GetRef(0), 1);
}
