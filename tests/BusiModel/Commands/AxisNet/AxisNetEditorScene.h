#pragma once
// The document's project with one sheet (scale 1, reference point (0, 0)) shown
// by the axis-net editor's mediator and proxy; the sheet has no axis net until
// a test adds one, as when the user defines the first net.
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/OrthoAxisNet.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

namespace kvld::test {

// A proxy that shows a drawing of 1000 x 800 without reading one.
class TShowingAxisProxy : public TCaAxisImageProxy {
public:
    TShowingAxisProxy()
    {
        SetImageSize(1000, 800);
        SetLoaded(true);
    }
};

class AxisNetEditorScene : public ::testing::Test {
protected:
    AxisNetEditorScene()
    {
        kvld::SetNotifier(&FMessages);
        kvld::RegisterAxisNetClasses();
        RegisterCommandClasses();
        FProject->CreateDefaultFloors();
        FSheet = AddFloorSheet(*FProject, "1");
        FSheet->SetHorzScale(1.0);
        FProject->GetBluePrintList()->SetCurrentBluePrintID(FSheet->GetID());
        FMediator.SetBluePrint(FSheet);
    }
    ~AxisNetEditorScene() override
    {
        FMediator.SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
        if (TCaUndoRedoManager::GetInstance().NonUndoable())
            TCaUndoRedoManager::GetInstance().EndNonUndoable();
        kvld::SetNotifier(nullptr);
    }
    TCaAxisNetListLink& Link() { return *dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink()); }
    TCaAxisNetList& List() { return *FProject->GetAxisNetList(); }
    // The net crossing nearest to the model point.
    GPointF Crossing(double X, double Y)
    {
        const bool had = Link().GetHasAxisNet();
        Link().SetHasAxisNet(true);
        double cx = 0;
        double cy = 0;
        std::string netClass;
        double angle = 0;
        EXPECT_NE(Link().FindNearestIntersectionPoint(cx, cy, netClass, angle, X, Y), nullptr);
        Link().SetHasAxisNet(had);
        return {cx, cy};
    }

    kvld::TRecordingNotifier FMessages;
    TFreshAppContext FContext;
    TCaProject* FProject = FContext.NewDocument().GetProject();
    TCaBluePrint* FSheet = nullptr;
    TCaAxisNetImageMediator FMediator;
    TShowingAxisProxy FProxy;
};

} // namespace kvld::test
