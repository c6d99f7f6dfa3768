#pragma once
// An open project with components of the current floor whose parameters and
// section-shape steel the parameter grid lists, and recorded messages.
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kvld::test {

// The owner of an item kept out of the project: the kinds of the changes the
// item hands up. Always calculated, as components hand their changes only to
// a calculated owner.
class TChangeKinds : public TCaBaseItemNotify, public ICaCalculate {
public:
    std::vector<int> FKinds;
    int Count(int Kind) const { return static_cast<int>(std::count(FKinds.begin(), FKinds.end(), Kind)); }
    bool GetIsCalculated() override { return true; }
    int Calculate() override { return 0; }
    void SetIsCalculated(bool) override {}

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        if (Message.Msg == CM_CHANGE)
            FKinds.push_back(static_cast<int>(Message.WParam));
        return true;
    }
};

struct TPropEditorScene : ::testing::Test {
    TCaProject& FProject = *AppContext()->NewDocument().GetProject();
    TRecordingNotifier FNotifier;
    INotifier* FPrevious = SetNotifier(&FNotifier);

    TPropEditorScene() { FProject.CreateDefaultFloors(); }
    ~TPropEditorScene() override
    {
        SetNotifier(FPrevious);
        AppContext()->CloseDocument();
    }

    // A component of the current floor with a list-parameter section shape.
    TCaComponent* AddComponent(std::string_view Name, std::string_view Category, std::string_view SubClass)
    {
        TUndoSuspendScope suspended;
        TCaComponent* component = AddToList(*FProject.GetComponentList(), Name, Category, SubClass);
        if (TCaBaseFloor* floor = FProject.GetCurFloor())
            component->SetCompFloorIDPath(floor->GetIDPath());
        component->SetParameterizeShape(MakeObject<TCaListParameterizeShape>());
        return component;
    }
    // A parameter the grid shows.
    static TCaCompParam* Param(TCaComponent& Component, std::string_view Code, std::string_view Expr)
    {
        TCaCompParam* param = AddParam(Component, Code, Expr);
        param->SetIsChecked(true);
        param->SetIsDisplay(true);
        param->SetPRI("1");
        return param;
    }
    static TCaCompSteelParam* Steel(TCaComponent& Component, std::string_view Code, std::string_view Expr)
    {
        TUndoSuspendScope suspended;
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(Component.GetParameterizeShape());
        TCaCompSteelParamList* list = shape->GetSteelParamList();
        TCaCompSteelParam* param = list->Items(list->AddParam(Code, Code, Expr, "", ptText, etEditBox, ""));
        param->SetIsChecked(true);
        param->SetIsDisplay(true);
        param->SetPRI("1");
        return param;
    }
    static std::string SteelExpr(TCaComponent& Component, std::string_view Code)
    {
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(Component.GetParameterizeShape());
        std::string text;
        shape->GetSteelParamList()->GetParamExprByCode(Code, text);
        return text;
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
};

} // namespace kvld::test
