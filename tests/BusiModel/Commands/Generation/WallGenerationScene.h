#pragma once
// The slab scene with brick walls that carry the parameters the generation on
// walls reads, a current line-area definition for what is generated, a
// mediator that starts sized definitions as the current one, and a scripted
// form for the ring-girder and coping commands.
#include "BusiModel/Commands/Placement/BoxPickScene.h"
#include "BusiModel/Commands/Generation/unCaDisposeRingGirderByWallCommand.h"
#include "BusiModel/Commands/Generation/unCaDisposeTopPressureByWallCommand.h"
#include "Platform/Core/kvldNumText.h"

#include <deque>

namespace kvld::test {


using TCommand = TCaDisposeRingGirderByWallCommand;

// Starts the sized ring-girder definition as the current one: the scene's
// definitions carry no section shape to size.
class TRingGirderMediator : public TSnappingMediator {
public:
    std::vector<std::pair<bool, double>> Sized;
    bool StartDrawSizedComponent(bool UseWidth, double Width) override
    {
        Sized.emplace_back(UseWidth, Width);
        return StartDrawComponent();
    }
};

// One answer of the scripted form: the selection mode it leaves, OK or not.
struct TAnswer {
    std::uint8_t Mode = TCommand::smNone;
    bool OK = true;
    std::string Range = "当前图纸";
};

class WallGenerationScene : public BoxPickScene {
protected:
    WallGenerationScene()
    {
        FGirders.SetBluePrint(FSheet);
        FGirders.SetImageForm(FView);
        FGirder = Define("梁", "圈梁", DtLineArea);
        TCaCompParamList* params = FGirder->GetCurrentTemplate()->GetParamList();
        {
            kvld::TUndoSuspendScope suspended;
            for (const char* code : {"底标高", "顶标高", "墙厚", "梁高"})
                params->AddParam(code, code, etEditBox, pitInput, ptNumber, "", false, "0");
        }
        const auto dialog = [this](TCommand& Command, const TCommand::TDialogView& View) {
            FViews.push_back(View);
            if (FAnswers.empty())
                return false;
            const TAnswer answer = FAnswers.front();
            FAnswers.pop_front();
            Command.SetSelectionMode(answer.Mode);
            Command.SetRange(answer.Range);
            return answer.OK && answer.Mode == TCommand::smNone;
        };
        TCommand::SetParamDialog(dialog);
        TCaDisposeTopPressureByWallCommand::SetTopPressureDialog(dialog);
    }
    ~WallGenerationScene() override
    {
        TCommand::SetParamDialog(nullptr);
        TCaDisposeTopPressureByWallCommand::SetTopPressureDialog(nullptr);
        FGirders.SetCurrentCommand(nullptr);
    }

    // A brick wall 240 thick drawn on its centre line (base-line type 2) or
    // along one of its edges.
    TCaDigitizerShape* Wall(std::vector<GPointF> Points, double Bottom, double Top, double Length, int BaseLine = 2)
    {
        TCaDigitizerShape* wall = Beam(std::move(Points), "砖墙", "墙");
        auto* component = dynamic_cast<TCaBluePrintComponent*>(wall->GetPrjComponent());
        kvld::TUndoSuspendScope suspended;
        const auto set = [](TCaCompParamList* List, const char* Code, double Value) {
            List->AddParam(Code, Code, etEditBox, pitInput, ptNumber, "", false, kvld::FloatToStr(Value));
        };
        set(component->GetParamList(), "墙体厚度", 240);
        component->GetParamList()->CalculateParamList();
        TCaCompParamList* floor = component->GetFloorComponent(0)->GetParamList();
        set(floor, "顶标高", Top);
        set(floor, "底标高", Bottom);
        set(floor, "墙净长", Length);
        set(floor, "墙净高", (Top - Bottom) / 1000);
        set(floor, "墙体厚度", 240);
        floor->CalculateParamList();
        auto& band = dynamic_cast<TCaShapeLineArea&>(*wall->GetShapeGraphic());
        band.SetExtendDataPX(120);
        band.SetBaseLineType(BaseLine);
        return wall;
    }

    template <class T = TCommand> T& Started()
    {
        auto& command = Cached<T>();
        command.SetMediator(&FGirders);
        command.SetProxy(&FProxy);
        command.Reset();
        command.SetImageForm(FView);
        FGirders.SetCurrentCommand(&command);
        FGirders.StartCurrentCommand();
        return command;
    }

    std::vector<std::string> Bottoms()
    {
        std::vector<std::string> texts;
        for (TCaDigitizerShape* girder : ShapesOf(FGirder)) {
            auto* component = dynamic_cast<TCaBluePrintComponent*>(girder->GetPrjComponent());
            texts.push_back(component->GetFloorComponent(0)->GetParamList()->GetParamExprByCode("底标高"));
        }
        return texts;
    }

    TRingGirderMediator FGirders;
    TCaComponentSet* FGirder = nullptr;
    std::deque<TAnswer> FAnswers;
    std::vector<TCommand::TDialogView> FViews;
};

} // namespace kvld::test
