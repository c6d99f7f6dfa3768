#pragma once
// Girders for the girder editing commands: rectangular-section beams along
// y = 0 on the sheet of floor "1", each with its floor entry and spans, all
// crossing one another, and pillars that support them.
#include "BusiModel/Commands/Girders/unCaSpanCalcMediator.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld::test {

class GirderEditingScene : public SlabCommandScene {
protected:
    void SetUp() override { FSheet->SetFloorIDPath(FProject->GetFloorList()->FloorAt(1)->GetIDPath()); }

    // A girder from X1 to X2 along y = 0 with the section class, its floor
    // entry of floor "1" and its spans.
    TCaDigitizerShape* Girder(double X1, double X2, std::string_view SubClass = "框架梁",
                              std::string_view Section = "TCaRectangleGirderParameterizeShape")
    {
        TCaDigitizerShape* shape = Beam({{X1, 0}, {X2, 0}}, SubClass);
        auto& component = dynamic_cast<TCaBluePrintComponent&>(*shape->GetPrjComponent());
        auto section = GetParameterizeShapeFactory().CreateShape(Section);
        if (auto* listed = dynamic_cast<TCaListParameterizeShape*>(section.get()))
            listed->InitNewShape();
        component.SetParameterizeShape(std::move(section));
        shape->GetFloorMultiPolygonList()->SetItemCount(1);
        TCaFloorMultiPolygonItem* item = shape->GetFloorMultiPolygonList()->GetFloorItem(0);
        item->SetFloor(FSheet->GetFloor()->GetFloorNo());
        item->GetMPList()->Assign(shape->GetMultiPolygonList());
        item->GetInMPList()->Assign(shape->GetMultiPolygonList());
        Spans(*shape).FlagChangedAndRecalc();
        if (TCaGirderLableList* labels = component.GetFloorComponent(0)->GetGirderLableList())
            labels->Clear();
        for (TCaDigitizerShape* other : FGirders) {
            shape->AddIntersectShape(other);
            other->AddIntersectShape(shape);
        }
        FGirders.push_back(shape);
        return shape;
    }
    TCaSpanCalcMediator Spans(TCaDigitizerShape& Girder)
    {
        TCaSpanCalcMediator spans;
        spans.SetGirder(&Girder);
        return spans;
    }
    // A 400 x 400 pillar at (X, 0) supporting the girders.
    TCaDigitizerShape* SupportAt(double X, const std::vector<TCaDigitizerShape*>& Girders)
    {
        TCaDigitizerShape* pillar = DrawArea("柱", "矩形柱", {{X - 200, -200}, {X + 200, -200}, {X + 200, 200}, {X - 200, 200}});
        for (TCaDigitizerShape* girder : Girders)
            EXPECT_TRUE(Spans(*girder).AddSupport(pillar, TCaSpanCalcMediator::kAddedSupport, 1, 1));
        return pillar;
    }
    static std::vector<std::pair<double, double>> SpanEnds(TCaDigitizerShape& Girder)
    {
        std::vector<std::pair<double, double>> ends;
        TCaPrjCompSpanList* spans = Girder.GetCurrentFloorSpanList();
        for (int i = 0; spans && i < spans->GetCount(); ++i)
            ends.emplace_back(spans->GetSpan(i)->GetStartPoint()->GetX(), spans->GetSpan(i)->GetEndPoint()->GetX());
        return ends;
    }
    static int SupportCount(TCaDigitizerShape& Girder)
    {
        return Girder.GetFloorMultiPolygonList()->GetCurrentItem()->GetUpHoldList()->GetCount();
    }
    // The span numbers of the in-situ labels of the girder's floor instance.
    static std::vector<std::string> SpanLabels(TCaDigitizerShape& Girder)
    {
        std::vector<std::string> numbers;
        auto& component = dynamic_cast<TCaBluePrintComponent&>(*Girder.GetPrjComponent());
        TCaGirderLableList* labels = component.GetFloorComponent(0)->GetGirderLableList();
        for (int i = 0; labels && i < labels->GetCount(); ++i)
            if (labels->GetLable(i)->GetIsIn_SituLabel())
                numbers.push_back(labels->GetLable(i)->GetSpanNo());
        return numbers;
    }
    std::string LastMessage() const
    {
        const std::vector<std::string> texts = MessageTexts();
        return texts.empty() ? std::string() : texts.back();
    }

    std::vector<TCaDigitizerShape*> FGirders;
};

} // namespace kvld::test
