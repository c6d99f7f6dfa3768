/*
 * Checks the list of summary conditions: how it is built from a component's parameters, searched,
 * sorted, compared, copied and stored as XML. Building filters the parameters by group and flags
 * and turns each one that passes into a condition of name, units and group owned by the list. The
 * helpers fill either side of that step, and Names takes the list's order as text for the checks.
 * Comparing is not passive: it sorts both lists, so positions noted before it may no longer hold.
 */
#include "BusiModel/Statistics/unCaCompSumCondList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kvld::test::TElementHolder;
using kvld::test::Written;

namespace {

// A component that owns a parameter list.
class TParamComponent : public TCaBaseComponent {
    KVLD_CLASS(TParamComponent, TCaBaseComponent)

public:
    TParamComponent() { FParams.SetOwner(this); }
    // Building a condition list reads the parameters through this override, so a component needs
    // nothing else here.
    TCaCompParamList* GetParamList() override { return &FParams; }

    TCaCompParamList FParams;
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TParamComponent, TCaBaseComponent, nullptr, {})

namespace {

struct TParamRow {
    const char* FName;
    const char* FGroup;
    // The defaults describe a parameter that passes the flags, so a row spells out only what
    // differs.
    bool FChecked = true;
    bool FDisplay = true;
    const char* FUnits = "m3";
};

void AddParams(TParamComponent& Component, const std::vector<TParamRow>& Rows)
{
    for (const TParamRow& row : Rows) {
        std::unique_ptr<TCaCompParam> param = kvld::MakeUnrecorded<TCaCompParam>();
        param->SetOwner(&Component.FParams);
        // The qualified call runs the base class's setter directly, whatever the parameter class
        // itself does when its code is set.
        param->TCaBaseItem::SetCode(row.FName);
        param->SetName(row.FName);
        param->SetParamType(ptNumber);
        param->SetGroup(row.FGroup);
        param->SetUnits(row.FUnits);
        param->SetIsChecked(row.FChecked);
        param->SetIsDisplay(row.FDisplay);
        // The list takes the parameter over here. Until then the smart pointer would free it if
        // one of the setters threw.
        Component.FParams.Add(param.release());
    }
}

// Adds a condition with name, units and group.
TCaCompSumCond* AddCond(TCaCompSumCondList& List, std::string_view Name, std::string_view Units = "m3",
                        std::string_view Group = "清单工程量")
{
    auto cond = kvld::MakeObject<TCaCompSumCond>();
    cond->SetOwner(&List);
    cond->SetName(Name);
    cond->SetUnits(Units);
    cond->SetGroup(Group);
    List.Add(cond.get());
    // The list holds the condition by now, so the smart pointer lets go and the caller gets a
    // borrowed pointer.
    return cond.release();
}

std::vector<std::string> Names(const TCaCompSumCondList& List)
{
    std::vector<std::string> names;
    for (int i = 0; i < List.GetCount(); ++i)
        names.push_back(List.GetCond(i)->GetName());
    return names;
}

class CompSumCondList : public testing::Test {
protected:
    // Declared before the list, so it is set up first and torn down last, and the list lives
    // entirely within its setting.
    kvld::test::TProgramSeparator FSeparator;
    std::unique_ptr<TCaCompSumCondList> FList = kvld::MakeObject<TCaCompSumCondList>();
};

} // namespace

TEST_F(CompSumCondList, BuildsFromCheckedDisplayedQuantityParamsInOrder)
{
    TParamComponent component;
    // Three of the six rows drop out: one for its group, one for not being checked and one for not
    // being displayed. The rest keep their order, whether they are bill or quota quantities.
    AddParams(component, {{"体积", "清单工程量"},
                          {"截面宽", "几何信息"},
                          {"模板面积", "定额工程量", true, true, "m2"},
                          {"未勾选", "清单工程量", false, true},
                          {"不显示", "定额工程量", true, false},
                          {"清单脚手架", "清单工程量"}});
    // An entry from before the build, which has to be gone afterwards: building replaces the
    // contents and does not add to them.
    AddCond(*FList, "旧条件");

    EXPECT_EQ(FList->BuildFromComponent(&component), 1);
    EXPECT_EQ(Names(*FList), (std::vector<std::string>{"体积", "模板面积", "清单脚手架"}));
    const TCaCompSumCond* formwork = FList->GetCond(1);
    EXPECT_EQ(formwork->GetUnits(), "m2");
    EXPECT_EQ(formwork->GetGroup(), "定额工程量");
    EXPECT_EQ(formwork->GetOwner(), FList.get());

    // Nothing checked and displayed: empty, and still built.
    TParamComponent none;
    // Each row fails just one of the two flags, so both are needed. The answer 1 says that a
    // component was read, not that conditions were found.
    AddParams(none, {{"体积", "清单工程量", false, true}, {"模板面积", "定额工程量", true, false}});
    EXPECT_EQ(FList->BuildFromComponent(&none), 1);
    EXPECT_EQ(FList->GetCount(), 0);

    // No component: the list stays as it is.
    AddCond(*FList, "保留");
    TCaCompSumCondList notAComponent;
    EXPECT_EQ(FList->BuildFromComponent(&notAComponent), 0);
    EXPECT_EQ(FList->BuildFromComponent(nullptr), 0);
    EXPECT_EQ(Names(*FList), (std::vector<std::string>{"保留"}));
}

TEST_F(CompSumCondList, ScaffoldingBillQuantityIsNoConditionUnderThe2008Standard)
{
    for (const char* year : {"2008", "2013"}) {
        SCOPED_TRACE(year);
        // The component is declared after the project it points to as owner, so it is destroyed
        // first.
        TCaProject project;
        project.GetPrjSurvey()->SetQDYear(year);
        auto component = kvld::MakeObject<TParamComponent>();
        // The year is a setting of the project, which the component reaches through its owner.
        component->SetOwner(&project);
        AddParams(*component, {{"清单脚手架", "清单工程量"}, {"体积", "清单工程量"}});
        EXPECT_EQ(FList->BuildFromComponent(component.get()), 1);
        // The year 2008 drops the scaffolding by its name, although its group and flags would
        // pass; 2013 keeps it.
        const std::vector<std::string> expected = std::string(year) == "2008"
                                                      ? std::vector<std::string>{"体积"}
                                                      : std::vector<std::string>{"清单脚手架", "体积"};
        EXPECT_EQ(Names(*FList), expected);
        FList->Clear();
    }
}

TEST_F(CompSumCondList, QtyCondNameAndFindByName)
{
    AddCond(*FList, "模板面积", "m2", "定额工程量");
    AddCond(*FList, "其它", "m", "几何信息");
    AddCond(*FList, "Volume", "m3", "清单工程量");
    AddCond(*FList, "体积2", "m3", "清单工程量");

    std::string name = "stale";
    // True asks for the first condition of the bill group, which passes over two others to reach
    // "Volume" and ignores "体积2" after it. False asks for the quota group.
    FList->GetQtyCondName(true, name);
    EXPECT_EQ(name, "Volume");
    FList->GetQtyCondName(false, name);
    EXPECT_EQ(name, "模板面积");

    // Case is ignored, but the whole name has to match: "体积" does not find "体积2".
    EXPECT_EQ(FList->FindCondByName("vOLUME"), FList->GetCond(2));
    EXPECT_EQ(FList->FindCondByName("体积"), nullptr);

    TCaCompSumCondList empty;
    // With nothing to find, the old text is cleared and not left standing.
    empty.GetQtyCondName(true, name);
    EXPECT_EQ(name, "");
}

TEST_F(CompSumCondList, SortByNameIsOrdinalAscending)
{
    // Ordinal order puts capitals before small letters and both before Chinese characters. The two
    // equal names both stay.
    for (const char* n : {"b", "B", "a", "体积", "A", "a"})
        AddCond(*FList, n);
    FList->SortByName();
    EXPECT_EQ(Names(*FList), (std::vector<std::string>{"A", "B", "a", "a", "b", "体积"}));
}

TEST_F(CompSumCondList, EqualsSortsBothListsAndComparesNamesAndUnits)
{
    TCaCompSumCondList other;
    for (const char* n : {"c", "a", "b"})
        AddCond(*FList, n);
    for (const char* n : {"b", "c", "a"})
        AddCond(other, n, "m3", "定额工程量"); // groups do not count

    // The lists start in different orders and groups and still compare equal. Both are left
    // sorted, a side effect on the argument too.
    EXPECT_TRUE(FList->Equals(&other));
    EXPECT_EQ(Names(*FList), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Names(other), (std::vector<std::string>{"a", "b", "c"}));

    // After the sort index 1 is "b" in both lists, so units are the one difference; they are put
    // back before the name is changed.
    other.GetCond(1)->SetUnits("m2");
    EXPECT_FALSE(FList->Equals(&other));
    other.GetCond(1)->SetUnits("m3");
    other.GetCond(1)->SetName("B"); // names compare exactly
    EXPECT_FALSE(FList->Equals(&other));

    AddCond(other, "d");
    EXPECT_FALSE(FList->Equals(&other));
    TCaCompSumCond notAList;
    EXPECT_FALSE(FList->Equals(&notAList));
}

TEST_F(CompSumCondList, AssignCopiesTheConditions)
{
    TCaCompSumCondList source;
    AddCond(source, "体积", "m3", "定额工程量");
    AddCond(source, "面积", "m2");
    AddCond(*FList, "旧");

    FList->Assign(&source);
    ASSERT_EQ(Names(*FList), (std::vector<std::string>{"体积", "面积"}));
    // The conditions are new objects with the target as owner, so the lists can be changed and
    // freed independently.
    EXPECT_NE(FList->GetCond(0), source.GetCond(0));
    EXPECT_EQ(FList->GetCond(0)->GetOwner(), FList.get());
    EXPECT_EQ(FList->GetCond(1)->GetUnits(), "m2");

    // Assigning a list to itself must not empty it before copying, or both conditions would be
    // lost.
    FList->Assign(FList.get());
    EXPECT_EQ(FList->GetCount(), 2);
}

TEST_F(CompSumCondList, StoredForm)
{
    EXPECT_EQ(Written(*FList), "<CSCL></CSCL>");
    AddCond(*FList, "体积", "m3");
    // The name and units contain characters that XML has to escape, in both writing and reading.
    AddCond(*FList, "a<b", "\"m\"", "定额工程量");
    const std::string xml = "<CSCL><CSC NM=\"体积\" Units=\"m3\" GP=\"清单工程量\"></CSC>"
                            "<CSC NM=\"a&lt;b\" Units=\"&quot;m&quot;\" GP=\"定额工程量\"></CSC></CSCL>";
    EXPECT_EQ(Written(*FList), xml);

    // Read back; other children are skipped, a condition without GP is of the bill group.
    auto read = kvld::MakeObject<TCaCompSumCondList>();
    TElementHolder holder(*read, "CSCL");
    std::string error;
    ASSERT_TRUE(holder.Read("<CSCL><CSC NM=\"体积\" Units=\"m3\"/><X NM=\"y\"/>"
                            "<CSC NM=\"a&lt;b\" Units=\"&quot;m&quot;\" GP=\"定额工程量\"></CSC></CSCL>",
                            &error))
        << error;
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->GetCond(0)->GetGroup(), "清单工程量");
    EXPECT_EQ(read->GetCond(1)->GetOwner(), read.get());
    // The group missing from the first element is filled in when read and therefore written out,
    // which makes the text equal to the fully written form.
    EXPECT_EQ(Written(*read), xml);
}

TEST_F(CompSumCondList, AConditionWithoutNameOrUnitsFailsTheReadAndIsNotKept)
{
    for (const char* element : {"<CSC Units=\"m3\"/>", "<CSC NM=\"体积\"/>"}) {
        SCOPED_TRACE(element);
        auto read = kvld::MakeObject<TCaCompSumCondList>();
        TElementHolder holder(*read, "CSCL");
        EXPECT_FALSE(holder.Read(std::string("<CSCL>") + element + "</CSCL>"));
        // The condition that failed is dropped, so no half-filled entry stays in the list.
        EXPECT_EQ(read->GetCount(), 0);
    }
}
