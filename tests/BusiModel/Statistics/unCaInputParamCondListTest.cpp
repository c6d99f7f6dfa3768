/*
 * Checks how a condition list is filled and compared: built from a component's parameters, put
 * together by hand, read from XML or assigned from another list. The local component supplies a
 * parameter list and a sub-class name, Fill writes table rows into that list, and
 * BuildFromComponent turns the rows into conditions. Names then reduces the result to its names in
 * list order, so a changed selection and a changed order both show up. AddCond makes conditions
 * directly where no component is needed.
 */
#include "BusiModel/Statistics/unCaInputParamCondList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A component of a given sub-class that owns a parameter list.
class TInputCondComponent : public TCaBaseComponent {
    KVLD_CLASS(TInputCondComponent, TCaBaseComponent)

public:
    // The list is a plain member, so it is tied to its component here, before Fill adds the first
    // parameter.
    TInputCondComponent() { FParams.SetOwner(this); }
    TCaCompParamList* GetParamList() override { return &FParams; }
    std::string GetCompSubClass() override { return FSubClass; }

    TCaCompParamList FParams;
    // The sub-class decides which parameters become conditions. A test that needs another rule
    // overwrites this field before it calls BuildFromComponent.
    std::string FSubClass = "矩形柱";
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TInputCondComponent, TCaBaseComponent, nullptr, {})

namespace {

// One parameter of a test component. Fill passes Code both as code and as name, which is why the
// conditions can be compared by the same text.
struct TParamRow {
    const char* Code;
    const char* Expr;
    TCaParamInputType InputType;
    bool SumCharacter;
    TCaSoftwareType Belong;
};

void Fill(TInputCondComponent& Component, const std::vector<TParamRow>& Rows)
{
    // Undo stays suspended until Fill returns, so the scope covers adding the parameters as well
    // as the two setters below.
    kvld::TUndoSuspendScope suspended;
    for (const TParamRow& row : Rows) {
        const int index = Component.FParams.AddParam(row.Code, row.Code, etEditBox, row.InputType, ptText, "", false,
                                                     row.Expr);
        // AddParam takes neither the sum flag nor the kind of work, so the new parameter is
        // fetched by the returned index and completed here.
        TCaCompParam* param = Component.FParams.Items(index);
        param->SetIsSumCharacter(row.SumCharacter);
        param->SetParamBelong(row.Belong);
    }
}

std::vector<std::string> Names(const TCaInputParamCondList& List)
{
    std::vector<std::string> names;
    for (int i = 0; i < List.GetCount(); ++i)
        names.push_back(List.GetCond(i)->GetName());
    return names;
}

} // namespace

TEST(InputParamCondList, DescribingParametersBecomeConditionsButNotThoseOfTheSteelWork)
{
    TInputCondComponent component;
    // Four of the six rows survive. 箍筋 drops out as steel work and 备注 as a common parameter
    // without the sum flag, while 类别, also common, stays because its flag is set. 构件名称 stays
    // although it is common and carries no flag.
    Fill(component, {{"构件名称", "KZ1", pitCommon, false, stCivilWork},
                     {"砼强度等级", "C30", pitInput, false, stCivilWork},
                     {"箍筋", "A8@100", pitInput, false, stSteelWork},
                     {"截面尺寸", "500*500", pitInput, false, stCivilWork},
                     {"类别", "甲", pitCommon, true, stCivilWork},
                     {"备注", "无", pitCommon, false, stCivilWork}});
    TCaInputParamCondList list;
    list.BuildFromComponent(&component);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"构件名称", "砼强度等级", "截面尺寸", "类别"}));
    EXPECT_EQ(list.GetCond(1)->GetValue(), "C30");
    // A component without a parameterized shape has no size text.
    EXPECT_EQ(list.GetCond(2)->GetValue(), "");
    std::vector<TCaInputParamCond*> sumFields;
    list.CollectSumFields(sumFields);
    // Pointers are compared, so the collected field must be the list's own condition and not a
    // copy. 类别 is the one row with the sum flag.
    EXPECT_EQ(sumFields, std::vector<TCaInputParamCond*>{list.GetCond(3)});

    // Something else leaves the list as it is.
    TCaInputParamCondList other;
    list.BuildFromComponent(&other);
    EXPECT_EQ(list.GetCount(), 4);
}

TEST(InputParamCondList, ApronsRailingsAndTrenchesChooseByTheirMaterial)
{
    // The same six parameters are offered each time and the value of 材质 picks among them: 砖 keeps
    // the brick and mortar grades, 砼 the two concrete rows, 石 neither group. With 木 the list stays
    // empty, without even the material itself.
    const struct {
        const char* Material;
        std::vector<std::string> Names;
    } cases[] = {
        {"砖", {"材质", "砖强度等级", "砂浆强度等级", "箍筋"}},
        {"砼", {"材质", "砼强度等级", "砼拌和料要求", "箍筋"}},
        {"石", {"材质", "箍筋"}},
        {"木", {}},
    };
    for (const auto& row : cases) {
        TInputCondComponent component;
        component.FSubClass = "散水";
        Fill(component, {{"材质", row.Material, pitInput, false, stCivilWork},
                         {"砼强度等级", "C20", pitInput, false, stCivilWork},
                         {"砼拌和料要求", "现拌", pitInput, false, stCivilWork},
                         {"砖强度等级", "MU10", pitInput, false, stCivilWork},
                         {"砂浆强度等级", "M5", pitInput, false, stCivilWork},
                         // The steel work is not left out here.
                         {"箍筋", "A8@100", pitInput, false, stSteelWork}});
        TCaInputParamCondList list;
        list.BuildFromComponent(&component);
        EXPECT_EQ(Names(list), row.Names) << row.Material;
    }
    TInputCondComponent without;
    without.FSubClass = "地沟";
    // Without a 材质 parameter nothing is chosen, although a concrete grade is present that 砼 would
    // have kept.
    Fill(without, {{"砼强度等级", "C20", pitInput, false, stCivilWork}});
    TCaInputParamCondList list;
    list.BuildFromComponent(&without);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(InputParamCondList, EqualListsInAnotherOrderAreEqualAndSortedAfterwards)
{
    TInputCondComponent first;
    Fill(first, {{"b", "1", pitInput, false, stCivilWork}, {"a", "2", pitInput, false, stCivilWork}});
    TInputCondComponent second;
    Fill(second, {{"a", "2", pitInput, false, stCivilWork}, {"b", "1", pitInput, false, stCivilWork}});
    TCaInputParamCondList one;
    TCaInputParamCondList two;
    one.BuildFromComponent(&first);
    two.BuildFromComponent(&second);
    // Equals puts the conditions in name order before it compares them. The check of the names has
    // to follow it, because the list built from the first component starts as b, a.
    EXPECT_TRUE(one.Equals(&two));
    EXPECT_EQ(Names(one), (std::vector<std::string>{"a", "b"}));
    // The lookup ignores case: "A" finds the condition named "a".
    EXPECT_EQ(one.FindByName("A"), one.GetCond(0));
    // The condition belongs to the other list, so Contains has to compare contents and not
    // addresses.
    EXPECT_TRUE(one.Contains(two.GetCond(1)));
    EXPECT_FALSE(one.Contains(nullptr));
    two.GetCond(0)->SetValue("3");
    EXPECT_FALSE(one.Equals(&two));
}

namespace {

// Makes a condition and hands it to the list. The owner is set before Add, and the unique pointer
// lets go after it, so the returned pointer is borrowed from the list.
TCaInputParamCond* AddCond(TCaInputParamCondList& Conds, const char* Name, const char* Value, const char* Units = "")
{
    auto cond = kvld::MakeObject<TCaInputParamCond>();
    cond->SetName(Name);
    cond->SetValue(Value);
    cond->SetUnits(Units);
    cond->SetOwner(&Conds);
    Conds.Add(cond.get());
    return cond.release();
}

} // namespace

TEST(InputParamCondList, FindsTheLastOfANameAndHoldsEqualConditions)
{
    auto conds = kvld::MakeObject<TCaInputParamCondList>();
    AddCond(*conds, "厚度", "120", "mm");
    AddCond(*conds, "材质", "砼");
    // A second condition of the same name is not merged with the first. The lookup by name gives
    // the later one, 150, while Contains below still finds the one with 120.
    AddCond(*conds, "厚度", "150", "mm");
    EXPECT_EQ(conds->FindByName("厚度")->GetValue(), "150");
    EXPECT_EQ(conds->FindByName("无"), nullptr);
    auto probe = kvld::MakeObject<TCaInputParamCond>();
    probe->SetName("厚度");
    probe->SetValue("120");
    probe->SetUnits("mm");
    probe->SetIsSumField(true); // the flags are not compared
    EXPECT_TRUE(conds->Contains(probe.get()));
    // A different unit alone is enough to make the condition another one.
    probe->SetUnits("m");
    EXPECT_FALSE(conds->Contains(probe.get()));
    EXPECT_FALSE(conds->Contains(nullptr));
}

TEST(InputParamCondList, RoundTripsAsIPCLAndCopies)
{
    auto conds = kvld::MakeObject<TCaInputParamCondList>();
    // The angle brackets test the escaping: they must appear as entities in the XML and as plain
    // characters after reading.
    AddCond(*conds, "构件名称", "KZ<1>");
    AddCond(*conds, "截面尺寸", "400*400", "mm")->SetIsBranchCond(true);
    const std::string xml = kvld::test::Written(*conds);
    EXPECT_EQ(xml, R"(<IPCL><IPC NM="构件名称" Value="KZ&lt;1&gt;" Units="" SF="F" BC="F"/>)"
                   R"(<IPC NM="截面尺寸" Value="400*400" Units="mm" SF="F" BC="T"/></IPCL>)");
    auto read = kvld::MakeObject<TCaInputParamCondList>();
    kvld::test::TElementHolder holder(*read, "IPCL");
    ASSERT_TRUE(holder.Read(xml));
    // Writing the list again must give the same text, which covers names, values, units and both
    // flags at once.
    EXPECT_EQ(kvld::test::Written(*read), xml);
    EXPECT_EQ(read->GetCond(0)->GetOwner(), read.get());

    auto copy = kvld::MakeObject<TCaInputParamCondList>();
    // Assign must replace this entry, not append to it.
    AddCond(*copy, "旧", "x");
    copy->Assign(conds.get());
    EXPECT_EQ(Names(*copy), (std::vector<std::string>{"构件名称", "截面尺寸"}));
    // The copied conditions belong to the copy. If they kept the source as owner, they would refer
    // to a list with a lifetime of its own.
    EXPECT_EQ(copy->GetCond(1)->GetOwner(), copy.get());
}
