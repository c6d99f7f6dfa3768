#pragma once
// A project with a frame beam drawn on the sheet of floor "1" and secondary
// beams crossing it, each reported resting on the beam's fourth span (its
// polygon 3) 300 wide; the beam's floor instance has its four span
// sub-components and carries a collective label and four span labels.
// Messages are recorded.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Shapes/ShapeTestSupport.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvld::test {

class HangSteelScene : public ::testing::Test {
protected:
    HangSteelScene()
    {
        kvld::SetNotifier(&FMessages);
        RegisterCommandClasses();
        FScene.DrawLines = true;
        {
            TStandInFloorPolygonsMade standIn;
            FMainFloor = FScene.Draw("梁", "框架梁", "1", 0, 0, 9000, 0, {{"线宽", "300"}});
            FMain = FScene.LastShape;
        }
        dynamic_cast<TStandInFloorPolygons&>(*FMain->GetFloorPolygons()).Joins = true;
        GiveFourSpans(*FMainFloor);
        FProject().SetHangSteelInfo("C16");
        FProject().SetAdditionalHoopSteelCount("6");
        FProject().SetGenFrameAndNotFrameHangSteel(true);
    }
    ~HangSteelScene() override
    {
        UnregisterCommandClasses();
        kvld::SetNotifier(nullptr);
    }

    // The four span sub-components the recalculation leaves a floor instance
    // of a beam of four spans, numbered by their polygons, and the labels
    // that fit them: a collective label and one per span.
    static void GiveFourSpans(TCaComponent& Floor)
    {
        {
            kvld::TUndoSuspendScope suspended;
            Floor.SetMultiPolygonSubCount(4);
            for (int i = 0; i < Floor.GetChildCount(); ++i)
                dynamic_cast<TCaComponent&>(*Floor.GetChild(i)).SetPolygonID(i);
        }
        TCaGirderLableList& lables = *Floor.GetGirderLableList();
        for (int i = 0; i <= 4; ++i) {
            auto* lable = kvld::NewObject<TCaGirderLable>();
            lable->SetOwner(&lables);
            lable->SetIsIn_SituLabel(i > 0);
            lable->SetSpanNo(i > 0 ? std::to_string(i) : std::string());
            lables.Add(lable);
        }
    }

    TCaProject& FProject() { return *FScene.Project; }
    TCaBluePrint& Sheet() { return *FScene.SheetOf("1"); }
    TCaGirderLableList& Lables() { return *FMainFloor->GetGirderLableList(); }
    TCaGirderLable& Span(const char* SpanNo) { return *Lables().FindBySpanNo(SpanNo); }

    // A secondary beam across the main beam at X, linked to it as the
    // recalculation would.
    TCaDigitizerShape* AddSecondary(double X, std::string_view SubClass = "非框架梁")
    {
        FScene.Draw("梁", SubClass, "1", X, -2000, X, 2000, {{"线宽", "250"}});
        TCaDigitizerShape* secondary = FScene.LastShape;
        FMain->AddIntersectShape(secondary);
        return secondary;
    }
    std::vector<TCaSteelDigitizerShape*> Symbols()
    {
        std::vector<TCaSteelDigitizerShape*> symbols;
        TCaBaseItemList* list = Sheet().GetSteelShapeList();
        for (int i = 0; list && i < list->GetCount(); ++i)
            if (auto* symbol = dynamic_cast<TCaSteelDigitizerShape*>(list->GetItem(i)))
                symbols.push_back(symbol);
        return symbols;
    }
    std::vector<std::string> Kinds()
    {
        std::vector<std::string> kinds;
        for (TCaSteelDigitizerShape* symbol : Symbols())
            kinds.push_back(symbol->GetSteelType());
        return kinds;
    }

    kvld::TRecordingNotifier FMessages;
    TDrawnProject FScene;
    TCaComponent* FMainFloor = nullptr;
    TCaDigitizerShape* FMain = nullptr;
};

} // namespace kvld::test
