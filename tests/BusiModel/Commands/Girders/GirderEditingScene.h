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
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Rules/unCaBreakRuleList.h"
#include "BusiModel/Rules/unCaDeductionRule.h"

#include <filesystem>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld::test {

class GirderEditingScene : public SlabCommandScene {
protected:
    void SetUp() override { FSheet->SetFloorIDPath(FProject->GetFloorList()->FloorAt(1)->GetIDPath()); }
    ~GirderEditingScene() override
    {
        if (FCalculable)
            GetDeductionRule().GetBreakRuleList().Clear();
    }

    // From here on the project's calculation breaks the girders at their
    // pillars as the program does: the shipped break rules are read, and the
    // girders and pillars drawn afterwards stand between elevations (a
    // component without them is skipped by the calculation).
    void MakeCalculable()
    {
        FCalculable = true;
        GetDeductionRule().GetBreakRuleList().LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" /
                                                           "构件截断规则.rul");
        ASSERT_NE(GetDeductionRule().GetBreakRuleList().FindRule("框架梁"), nullptr);
    }

    // A girder from X1 to X2 along y = Y (0 unless given) with the section
    // class, its floor entry of floor "1" and its spans.
    TCaDigitizerShape* Girder(double X1, double X2, std::string_view SubClass = "框架梁",
                              std::string_view Section = "TCaRectangleGirderParameterizeShape", double Y = 0)
    {
        TCaDigitizerShape* shape = Beam({{X1, Y}, {X2, Y}}, SubClass);
        auto& component = dynamic_cast<TCaBluePrintComponent&>(*shape->GetPrjComponent());
        GiveElevations(component, 2400);
        auto section = GetParameterizeShapeFactory().CreateShape(Section);
        if (auto* listed = dynamic_cast<TCaListParameterizeShape*>(section.get()))
            listed->InitNewShape();
        component.SetParameterizeShape(std::move(section));
        // The calculation measures each span by its line width: as wide as the section.
        if (FCalculable)
            SetWidth(component, kvld::GetShapeSizeValue(component.GetParameterizeShape(), "b"));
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
    // A girder from X1 to X2 along y = 0 drawn on the board as a user draws
    // it: a new current definition, its band drawn through the mediator.
    TCaDigitizerShape* DrawnGirder(double X1, double X2)
    {
        TCaComponentSet* definition = Define("梁", "框架梁", DtLineArea);
        {
            kvld::TUndoSuspendScope suspended;
            definition->GetCurrentTemplate()->GetParamList()->AddParam("线宽", "线宽", etEditBox, pitInput, ptNumber, "",
                                                                       false, "200");
        }
        GiveElevations(*definition->GetCurrentTemplate(), 2400);
        EXPECT_TRUE(FMediator.StartDrawComponent());
        auto* shape = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
        shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), X1, 0);
        shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), X2, 0);
        FMediator.EndDrawMode(false);
        return shape;
    }
    // A 400 x 400 pillar at (X, Y) supporting the girders.
    TCaDigitizerShape* SupportAt(double X, const std::vector<TCaDigitizerShape*>& Girders, double Y = 0)
    {
        TCaDigitizerShape* pillar =
            DrawArea("柱", "矩形柱", {{X - 200, Y - 200}, {X + 200, Y - 200}, {X + 200, Y + 200}, {X - 200, Y + 200}});
        auto& placed = dynamic_cast<TCaBluePrintComponent&>(*pillar->GetPrjComponent());
        GiveElevations(*placed.GetComponentSetObj()->GetCurrentTemplate(), 0);
        GiveElevations(placed, 0);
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

private:
    // Top 3000 and the bottom, in mm, on the template or on the sheet
    // component and its floor instance; nothing unless made calculable.
    void GiveElevations(TCaTemplateComponent& Template, double Bottom)
    {
        if (FCalculable)
            AddElevations(*Template.GetParamList(), Bottom);
    }
    void GiveElevations(TCaBluePrintComponent& Component, double Bottom)
    {
        if (!FCalculable)
            return;
        AddElevations(*Component.GetComponentSetObj()->GetCurrentTemplate()->GetParamList(), Bottom);
        for (TCaComponent* floor : Component.GetFloorComponents())
            AddElevations(*floor->GetParamList(), Bottom);
    }
    static void SetWidth(TCaBluePrintComponent& Component, double Width)
    {
        kvld::TUndoSuspendScope suspended;
        std::vector<TCaCompParamList*> lists{Component.GetComponentSetObj()->GetCurrentTemplate()->GetParamList()};
        for (TCaComponent* floor : Component.GetFloorComponents())
            lists.push_back(floor->GetParamList());
        for (TCaCompParamList* params : lists) {
            params->FindParamByCode("线宽")->SetParamExpr(std::to_string(static_cast<int>(Width)));
            params->CalculateParamList();
        }
    }
    static void AddElevations(TCaCompParamList& Params, double Bottom)
    {
        kvld::TUndoSuspendScope suspended;
        for (const auto& [code, value] : {std::pair<const char*, double>{"顶标高", 3000}, {"底标高", Bottom}})
            if (!Params.FindParamByCode(code))
                Params.Items(Params.AddParam(code, code, etEditBox, pitCommon, ptNumber, "属性", false,
                                             std::to_string(static_cast<int>(value))))
                    ->SetUnits("mm");
    }

    bool FCalculable = false;
};

} // namespace kvld::test
