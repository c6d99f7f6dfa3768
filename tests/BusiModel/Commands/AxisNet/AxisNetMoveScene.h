#pragma once
// The axis-net editor's scene with one net of 3000 x 6000 mm on the sheet
// (scale 1, so image and model points agree), and the editor's commands
// started as its frame starts them.
#include "AxisNetEditorScene.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetCommandIntf.h"

#include <string>
#include <vector>

namespace kvld::test {

class AxisNetMoveScene : public AxisNetEditorScene {
protected:
    AxisNetMoveScene() : FNet(AddOrthoAxisNet(*FProject, "3000", "6000")) { Link().SetHasAxisNet(true); }
    template <class T> T& Start()
    {
        auto& command = dynamic_cast<T&>(*GetCommandList().GetCommand(T::StaticClassInfo().FName));
        dynamic_cast<ICaAxisNetCommand&>(command).SetMediator(&FMediator);
        dynamic_cast<ICaAxisNetCommand&>(command).SetImageProxy(&FProxy);
        command.Reset();
        FMediator.SetCurrentCommand(&command);
        EXPECT_TRUE(FMediator.StartCurrentCommand());
        return command;
    }
    // The image point of the net crossing nearest to the model point.
    GPointF CrossingInImage(double X, double Y)
    {
        const GPointF crossing = Crossing(X, Y);
        double x = 0;
        double y = 0;
        Link().ModelToImage(x, y, crossing.X, crossing.Y);
        return {x, y};
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FMessages.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
    TCaOrthoAxisNet* FNet;
};

} // namespace kvld::test
