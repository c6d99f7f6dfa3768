#pragma once
// The axis-net editor's scene with one net of 3000 x 6000 mm on the sheet
// (scale 1, so image and model points agree), and the editor's commands
// started as its frame starts them.
#include "AxisNetEditorScene.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetCommandIntf.h"

#include "Platform/Graphics/kvldBitmap32.h"

#include <cmath>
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
    // The command's picture over a white view of 1200 x 1000, zoomed out so
    // that the net lies in it, with the pointer at the image point.
    kvld::TBitmap32 Painted(TCaBaseCommand& Command, TCaImagePoint Pointer)
    {
        FProxy.SetZoom(0.1);
        kvld::TBitmap32 view(1200, 1000);
        view.Clear(kWhite);
        Command.Paint(view, static_cast<int>(FProxy.ImageToScreenXF(Pointer.X)),
                      static_cast<int>(FProxy.ImageToScreenYF(Pointer.Y)), Pointer);
        return view;
    }
    // Whether the view shows anything but white at the image point or next to it.
    bool DrawnAt(const kvld::TBitmap32& View, GPointF Image) const
    {
        const int x = static_cast<int>(std::lround(FProxy.ImageToScreenXF(Image.X)));
        const int y = static_cast<int>(std::lround(FProxy.ImageToScreenYF(Image.Y)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (View.Contains(x + dx, y + dy) && View.PixelS(x + dx, y + dy) != kWhite)
                    return true;
        return false;
    }
    static constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;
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
