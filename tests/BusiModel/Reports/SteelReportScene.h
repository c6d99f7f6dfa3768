#pragma once
// The steel subtotal's scene (floors "基础层" and "1层", the shipped unit
// conversions, a report folder of the test's own) with helpers for bars
// entered in the project's steel summaries, for the steel report views.
#include "SteelSubtotalScene.h"

#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/unCaPrecisionList.h"

#include <cstdint>
#include <string>

namespace kvld::test {

class TSteelReportScene : public TSteelSubtotalScene {
protected:
    // Every "ParamValue" of the project rounded at Digit.
    void RoundValuesAt(int Digit)
    {
        const std::string digit = std::to_string(Digit);
        const auto file = FTemp.Write("rules.prs", "<?xml version=\"1.0\" encoding=\"GB2312\"?><TLSTRULE><RULE CODE=\"ParamValue\" "
                                                   "NAME=\"p\" LX=\"F\"><DECIDE CONDNAME=\"\" DEFARATE=\""
                                                       + digit + "\">" + digit + "</DECIDE></RULE></TLSTRULE>");
        ASSERT_EQ(FProject->GetPrecisionList()->LoadFromFile(file), 0);
    }
    TCaBaseFloor& Floor(int Index) { return *FProject->GetFloorList()->FloorAt(Index); }
    // A bar of the grade and diameter, Count pieces of Kilograms each, entered
    // in the project's steel summaries.
    TCaBaseCompSteel& SummedBar(TCaComponent& Component, const char* Level, const char* Diameter, const char* Count,
                                double Kilograms = 1)
    {
        TCaBaseCompSteel& bar = AddBar(Component, Diameter);
        bar.SetSteelLevel(Level);
        bar.SetSteelRadical(Count);
        bar.SetSteelWeight(Kilograms);
        FProject->GetSteelSummaryList()->AddSteel(&bar);
        return bar;
    }
    // A component of the sub-class (its category too) on the floor of that
    // index, at the end of the project's component list.
    TCaComponent& ListedOn(const char* SubClass, int FloorIndex)
    {
        TCaComponentList* list = FProject->GetComponentList();
        auto* component = kvld::NewObject<TCaComponent>();
        component->SetCompCategory(SubClass);
        component->SetCompSubClass(SubClass);
        component->SetCompFloorIDPath(Floor(FloorIndex).GetIDPath());
        component->SetOwner(list);
        list->Add(component);
        return *component;
    }
    TCaSteelSummaryList& Summaries() { return *FProject->GetSteelSummaryList(); }
};

} // namespace kvld::test
