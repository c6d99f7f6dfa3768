// The steel data of foundation beams and of ring beams, copings and lintels:
// the kinds they are made for, the sheet steel shape lists of a foundation
// beam in its element, and copies between data of different kinds.
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteelData.h"
#include "BusiModel/Steel/unCaRingBeamCompSteelData.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Registers the steel classes before each test, since the factories know a kind just while its
// classes are registered.
class JCLSteelData : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSteelItemClasses();
        RegisterGirderSteelClasses();
        RegisterJCLCompSteelClasses();
    }
    // The foundation beam classes alone are taken out again. One test has already done this in its
    // body, so the call has to bear being repeated.
    void TearDown() override { UnregisterJCLCompSteelClasses(); }

    static void AddLable(TCaGirderCompSteelData& Data, const char* Span)
    {
        auto lable = kvld::MakeObject<TCaGirderLable>();
        // The span number is what FindLableBySpan later looks a label up by.
        lable->SetSpanNo(Span);
        // The list takes over the label, so the local pointer must give it up.
        Data.GetGirderLableList()->Add(lable.release());
    }
};

// A drawn steel shape that records leaving its sheet.
class TSheetShape : public TObject, public ICaLabelSteelShape {
public:
    // Notes the call and deletes nothing, because the shapes of the test live on the stack.
    void RemoveFromSheet() override { FRemoved = true; }
    void SetLabelFlag(bool) override {}
    bool FRemoved = false;
};

// A project that finds the shapes by their ID paths.
class TShapeProject : public TCaProject {
public:
    TObject* FindByIDPath(std::string_view Path) override
    {
        const auto found = FShapes.find(std::string(Path));
        // A path that leads to no shape gives null, which the caller has to expect.
        return found == FShapes.end() ? nullptr : found->second;
    }
    // The pointers are borrowed. The objects have to outlive every lookup.
    std::map<std::string, TObject*> FShapes;
};

TEST_F(JCLSteelData, EachKindWordMakesTheDataOfItsKind)
{
    struct Case {
        const char* Category;
        const char* SubClass;
        const kvld::TClassInfo* Class;
    };
    // The subclass can override the category: 梁 gives girder data, but 梁 with 压顶 gives ring beam
    // data. A pair that nothing is registered for falls back to the base class, not to null.
    const Case cases[] = {
        {"基础工程", "基础梁", &TCaJCLCompSteelData::StaticClassInfo()},
        {"梁", "框架梁", &TCaGirderCompSteelData::StaticClassInfo()},
        {"圈梁", "", &TCaRingBeamCompSteelData::StaticClassInfo()},
        {"梁", "压顶", &TCaRingBeamCompSteelData::StaticClassInfo()},
        {"过梁", "", &TCaRingBeamCompSteelData::StaticClassInfo()},
        {"其它", "未登记", &TCaBaseCompSteelData::StaticClassInfo()},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<TCaBaseCompSteelData> data = GetCompSteelDataFactory().CreateData(c.Category, c.SubClass);
        // Comparing the addresses of the class information demands the exact class, so a derived
        // or a base class does not pass.
        EXPECT_EQ(&data->ClassInfo(), c.Class) << c.Category << " " << c.SubClass;
    }
    UnregisterJCLCompSteelClasses();
    EXPECT_EQ(GetCompSteelDataFactory().FindClass("基础工程"), nullptr);
    // Taking out the foundation beam classes leaves the girder entry in place.
    EXPECT_EQ(GetCompSteelDataFactory().FindClass("梁"), &TCaGirderCompSteelData::StaticClassInfo());
}

TEST_F(JCLSteelData, TheShapeListsTravelWithTheElement)
{
    TCaJCLCompSteelData data;
    data.SetCategory("基础工程");
    data.SetSubClass("基础梁");
    data.GetSteelShapeList().Add("吊筋=1\\2\\3");
    // The space in the name, the backslashes and the quotes in the value are the characters that
    // the quoting of the list and of the attribute has to bring back unchanged.
    data.GetSteelShapeList().Add("附加 箍筋=1\\2\\\"4\"");
    data.GetAdditionalSteelShapeList().Add("U形=7\\8");
    AddLable(data, "1");
    const std::string written = kvld::test::Written(data);
    // The leading space matters, because ASSIL=" ends in the same characters and would match
    // without it.
    EXPECT_NE(written.find(" SSIL=\""), std::string::npos) << written;
    EXPECT_LT(written.find(" SubClass="), written.find(" SSIL="));
    EXPECT_LT(written.find(" SSIL="), written.find(" ASSIL="));
    // The label list is written after the steel list, inside the same element.
    EXPECT_NE(written.find("</SList><GirderLableList"), std::string::npos) << written;

    TCaJCLCompSteelData read;
    kvld::test::TElementHolder holder(read, "SD");
    std::string error;
    ASSERT_TRUE(holder.Read(written, &error)) << error;
    EXPECT_EQ(read.GetSteelShapeList().GetCommaText(), data.GetSteelShapeList().GetCommaText());
    ASSERT_EQ(read.GetSteelShapeList().GetCount(), 2);
    EXPECT_EQ(read.GetSteelShapeList().GetValueFromIndex(1), "1\\2\\\"4\"");
    EXPECT_EQ(read.GetAdditionalSteelShapeList().GetValueFromIndex(0), "7\\8");
    EXPECT_EQ(read.GetLableCount(), 1);
    // Writing the data read back shows that neither a value nor the order of the attributes
    // changed on the way.
    EXPECT_EQ(kvld::test::Written(read), written) << "written again byte for byte";

    // An element of the plain girder data carries no shape lists.
    TCaGirderCompSteelData girder;
    girder.SetCategory("基础工程");
    TCaJCLCompSteelData bare;
    kvld::test::TElementHolder bareHolder(bare, "SD");
    ASSERT_TRUE(bareHolder.Read(kvld::test::Written(girder), &error)) << error;
    // Missing attributes leave both lists empty and are no read error, and the category is still
    // taken over.
    EXPECT_EQ(bare.GetSteelShapeList().GetCount(), 0);
    EXPECT_EQ(bare.GetAdditionalSteelShapeList().GetCount(), 0);
    EXPECT_EQ(bare.GetCategory(), "基础工程");
}

TEST_F(JCLSteelData, LabelsAreCopiedBetweenDataOfOneKindOnly)
{
    TCaJCLCompSteelData source;
    AddLable(source, "1");
    AddLable(source, "2");
    TCaGirderCompSteelData girder;
    AddLable(girder, "3");

    TCaJCLCompSteelData target;
    target.Assign(&girder);
    // Girder data is another kind of data, so its label is not copied.
    EXPECT_EQ(target.GetLableCount(), 0);
    target.Assign(&source);
    ASSERT_EQ(target.GetLableCount(), 2);
    EXPECT_NE(target.FindLableBySpan("2"), nullptr);
    // The labels are copies owned by the target's list, so the target does not depend on the
    // source for them.
    EXPECT_EQ(target.GetLable(1)->GetOwner(), target.GetGirderLableList());

    girder.Assign(&source);
    EXPECT_EQ(girder.GetLableCount(), 1) << "a beam keeps its own labels";
    TCaRingBeamCompSteelData ring;
    ring.Assign(&girder);
    EXPECT_EQ(ring.GetLableCount(), 0);
}

TEST_F(JCLSteelData, TheShapesOfBothListsLeaveTheirSheetsWithTheData)
{
    auto project = kvld::MakeObject<TShapeProject>();
    TSheetShape drawn, additional, kept;
    TObject other;
    // The map holds plain TObject pointers, so the data has to find out for itself whether an
    // object is a sheet shape. The last entry is not one.
    project->FShapes = {{"1\\2", &drawn}, {"1\\3", &additional}, {"1\\4", &kept}, {"1\\5", &other}};
    TCaJCLCompSteelData data;
    data.GetSteelShapeList().Add("吊筋=1\\2");
    // This path leads to an object that is no shape and the next one to nothing. Both have to be
    // passed over without keeping the other shapes from leaving.
    data.GetSteelShapeList().Add("其它=1\\5");
    data.GetSteelShapeList().Add("无=1\\9");
    data.GetAdditionalSteelShapeList().Add("附加箍筋=1\\3");
    data.SetOwner(project.get());
    // The names of the entries play no part. Each value is looked up as a path in the project, and
    // the shape found there is told to leave its sheet.
    data.BeforeRemove(project.get());
    EXPECT_TRUE(drawn.FRemoved);
    EXPECT_TRUE(additional.FRemoved);
    EXPECT_FALSE(kept.FRemoved) << "a shape of no list stays";
    data.SetOwner(nullptr);
}

} // namespace
