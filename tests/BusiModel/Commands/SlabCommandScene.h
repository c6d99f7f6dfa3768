#pragma once
// The document's project with storey "1", its sheet (scale 1, mapped to the
// storey, on an axis net) current and shown by a plan mediator whose object
// snap the test controls; beams are drawn as line areas 200 wide on it, and
// the current definition is chosen by kind.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Commands/Framework/RecordingImageForm.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "BusiModel/Commands/PlanView/SnappingMediator.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::test {

// A proxy that shows a drawing without reading one.
class TShowingProxy : public TCaImageProxy {
public:
    TShowingProxy() { SetLoaded(true); }
};

class SlabCommandScene : public ::testing::Test {
protected:
    SlabCommandScene()
    {
        kvld::SetNotifier(&FMessages);
        RegisterCommandClasses();
        FProject->CreateDefaultFloors();
        FSheet = AddFloorSheet(*FProject, "1");
        FSheet->GetMapToFloor()->AddFloor(*FProject->GetFloorList()->FloorAt(1));
        LinkToAnAxisNet(*FProject, *FSheet);
        FSheet->SetHorzScale(1.0);
        FProject->GetBluePrintList()->SetCurrentBluePrintID(FSheet->GetID());
        FMediator.SetBluePrint(FSheet);
        FMediator.SetImageForm(FView);
    }
    ~SlabCommandScene() override
    {
        FMediator.SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
        TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
        if (store.NonUndoable())
            store.EndNonUndoable();
        if (FRecording) {
            // The model is freed with the context, outside any transaction.
            store.ClearAll();
            store.BeginNonUndoable();
        }
        kvld::SetNotifier(nullptr);
    }

public:
    // A fixture that sets this before the scene is made has the scene built in
    // the undo pages and the store recording on that backend; the scene's
    // set-up and the test's own are one change that cannot be undone until
    // EndSetUp.
    static inline std::optional<TPageRecorderKind> RecordOn;

protected:
    void EndSetUp()
    {
        TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
        if (store.NonUndoable()) {
            store.ClearHistory();
            store.EndNonUndoable();
        }
    }

    // A definition of the kind, made current when Current.
    TCaComponentSet* Define(std::string_view Category, std::string_view SubClass, TDigitizerType Type,
                            bool Current = true)
    {
        TCaComponentSetList* list = FProject->GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(list);
        definition->SetName(std::string(SubClass) + "-" + std::to_string(list->GetCount() + 1));
        definition->SetCompSpec("建筑工程");
        definition->SetCompCategory(Category);
        definition->SetCompSubClass(SubClass);
        TCaTemplateComponent* made = NewTemplate(definition->GetName());
        AddParam(*made, "数字化类型", Type == DtArea ? "面" : "线式面");
        made->SetDigitizerType(Type);
        definition->AddTemplate(made);
        list->Add(definition);
        if (Current)
            list->SetCurrentComponentSet(definition);
        return definition;
    }

    // A beam of the kind whose centre line runs through the points, on Sheet
    // (the current sheet unless given).
    TCaDigitizerShape* Beam(std::vector<GPointF> Points, std::string_view SubClass = "框架梁",
                            std::string_view Category = "梁", TCaBluePrint* Sheet = nullptr)
    {
        TCaBluePrint& sheet = Sheet ? *Sheet : *FSheet;
        TCaComponentSet* definition = Define(Category, SubClass, DtLineArea, false);
        TCaTemplateComponent* made = definition->GetCurrentTemplate();
        {
            kvld::TUndoSuspendScope suspended;
            made->GetParamList()->AddParam("线宽", "线宽", etEditBox, pitInput, ptNumber, "", false, "200");
        }
        auto* component = kvld::NewObject<TCaBluePrintComponent>();
        component->InitFromTemplate(made);
        component->SetComponentSet(definition);
        component->SetOwner(FProject->GetBluePrintComponentList());
        FProject->GetBluePrintComponentList()->Add(component);
        component->SetBluePrintIDPath(sheet.GetIDPath());
        component->SetFloorCount(1);
        TCaComponent* floorComponent = component->GetFloorComponent(0);
        floorComponent->SetCompFloorIDPath(FProject->GetFloorList()->FloorAt(1)->GetIDPath());
        floorComponent->GetParamList()->CalculateParamList();

        auto* shape = kvld::NewObject<TCaDigitizerShape>();
        shape->SetOwner(sheet.GetShapeList());
        for (const GPointF& point : Points)
            shape->GetPointList()->AddXY(&TCaDigitizerPoint::StaticClassInfo(), point.X, point.Y);
        sheet.GetShapeList()->Add(shape);
        auto* section = kvld::NewObject<TCaSectionShape>();
        section->SetOwner(component->GetSectionShapeList());
        component->GetSectionShapeList()->Add(section);
        section->LinkRelative(shape);
        shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
        auto& band = dynamic_cast<TCaShapeLineArea&>(*shape->GetShapeGraphic());
        band.SetExtendDataPX(100);
        section->SyncFillUpPoints();
        // The band's outline, by which the plan picks the beam.
        band.BuildFloorPolygons();
        shape->RebuildPolygons();
        return shape;
    }
    // The four beams round the bay (0, 0) - (6000, 4000).
    std::vector<TCaDigitizerShape*> Bay(double X = 0, std::string_view SubClass = "框架梁",
                                        std::string_view Category = "梁")
    {
        return {Beam({{X, 0}, {X + 6000, 0}}, SubClass, Category),
                Beam({{X + 6000, 0}, {X + 6000, 4000}}, SubClass, Category),
                Beam({{X + 6000, 4000}, {X, 4000}}, SubClass, Category),
                Beam({{X, 4000}, {X, 0}}, SubClass, Category)};
    }

    // A slab of the current definition through the corners, made current.
    TCaDigitizerShape* Slab(const std::vector<GPointF>& Corners)
    {
        EXPECT_TRUE(FMediator.StartDrawComponent());
        auto* slab = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
        for (const GPointF& corner : Corners)
            slab->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), corner.X, corner.Y);
        FMediator.EndDrawMode(false);
        return slab;
    }

    // An area drawn through the corners with a new current definition of the kind.
    TCaDigitizerShape* DrawArea(std::string_view Category, std::string_view SubClass,
                                const std::vector<GPointF>& Corners)
    {
        Define(Category, SubClass, DtArea);
        EXPECT_TRUE(FMediator.StartDrawComponent());
        auto* shape = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
        for (const GPointF& corner : Corners)
            shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), corner.X, corner.Y);
        FMediator.EndDrawMode(false);
        shape->RebuildPolygons();
        return shape;
    }
    // The shape's vertices, X and Y.
    static std::vector<std::pair<double, double>> Corners(TCaDigitizerShape& Shape)
    {
        std::vector<std::pair<double, double>> corners;
        TCaPointList* points = Shape.GetPointList();
        for (int i = 0; i < points->GetCount(); ++i)
            corners.emplace_back(points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY());
        return corners;
    }

    // The image point of a model point on the sheet.
    TCaImagePoint ImageOf(double X, double Y) const { return {FSheet->ModelToImageX(X), FSheet->ModelToImageY(Y)}; }

    // The placed shapes of the sheet with an area graphic (the slabs).
    std::vector<TCaDigitizerShape*> Slabs() const
    {
        std::vector<TCaDigitizerShape*> slabs;
        TCaShapeList* list = FSheet->GetShapeList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(list->GetItem(i));
                shape && !dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic()))
                slabs.push_back(shape);
        return slabs;
    }
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FMessages.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
    template <class T> T& Cached()
    {
        return dynamic_cast<T&>(*GetCommandList().GetCommand(T::StaticClassInfo().FName));
    }
    // The command made current on the mediator and started there, with the
    // mediator and the recording view.
    template <class T> T& StartOnMediator()
    {
        T& command = Cached<T>();
        command.SetMediator(&FMediator);
        command.Reset();
        command.SetImageForm(FView);
        FMediator.SetCurrentCommand(&command);
        EXPECT_TRUE(FMediator.StartCurrentCommand());
        return command;
    }

    static bool StartRecording()
    {
        if (!RecordOn)
            return false;
        TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
        EXPECT_TRUE(store.SetPageBackend(*RecordOn));
        RecordOn.reset();
        store.ClearAll();
        store.SetSuspended(false);
        store.SetUndoLimit(10);
        store.BeginNonUndoable();
        return true;
    }

    // The command of that class started as the board's actions start it.
    TCaBaseCommand* StartThroughManager(std::string_view ClassName)
    {
        EXPECT_TRUE(FManager.StartDisposeCommand(ClassName, true)) << ClassName;
        return FMediator.GetCurrentCommand();
    }

    kvld::TRecordingNotifier FMessages;
    TFreshAppContext FContext;
    bool FRecording = StartRecording();
    TCaProject* FProject = FContext.NewDocument().GetProject();
    TCaBluePrint* FSheet = nullptr;
    TSnappingMediator FMediator;
    std::shared_ptr<TRecordingImageForm> FView = std::make_shared<TRecordingImageForm>();
    TShowingProxy FProxy;
    TCaDisposeCommandManager FManager{FView, &FMediator, &FProxy};
};

} // namespace kvld::test
