#pragma once
// Slabs of a "现浇板" definition with a top elevation of 3 m on the slab
// scene's sheet, and a view that answers the sloped-slab dialogs and keeps the
// floating elevation box as the board would.
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardDialogsIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace kvld::test {

class TSlopeBoardView : public TRecordingImageForm, public ICaSlopeBoardDialogs {
public:
    // Each dialog's answer: the texts it was shown are handed in and may be
    // changed; false cancels. Without an answer the dialog is cancelled.
    std::function<bool(TUpliftPointTexts&)> OnUplift;
    std::function<bool(std::string&, std::string&)> OnElevationAndCoefficient;
    std::vector<TUpliftPointTexts> UpliftShown;
    std::vector<std::pair<std::string, std::string>> CoefficientShown;
    std::string BoxText;
    bool BoxVisible = false;

    bool AskUpliftPoint(TUpliftPointTexts& Texts) override
    {
        UpliftShown.push_back(Texts);
        return OnUplift && OnUplift(Texts);
    }
    bool AskElevationAndCoefficient(std::string& Elevation, std::string& Coefficient) override
    {
        CoefficientShown.emplace_back(Elevation, Coefficient);
        return OnElevationAndCoefficient && OnElevationAndCoefficient(Elevation, Coefficient);
    }
    void ShowElevationBox(int, int, const std::string& Text) override
    {
        BoxText = Text;
        BoxVisible = true;
    }
    void MoveElevationBox(int, int) override {}
    void HideElevationBox() override { BoxVisible = false; }
    bool IsElevationBoxVisible() override { return BoxVisible; }
    std::string GetElevationBoxText() override { return BoxText; }
    void TypeIntoElevationBox(char32_t Key) override
    {
        if (Key == 8) {
            if (!BoxText.empty())
                BoxText.pop_back();
        } else {
            BoxText.push_back(static_cast<char>(Key));
        }
    }
};

class SlopeBoardScene : public SlabCommandScene {
protected:
    SlopeBoardScene()
    {
        FDefinition = Define("板", "现浇板", DtArea);
        TUndoSuspendScope suspended;
        FDefinition->GetCurrentTemplate()->GetParamList()->AddParam("顶标高", "顶标高", etEditBox, pitInput, ptNumber,
                                                                   "", false, "3");
        FMediator.SetImageForm(FSlopeView);
    }

    // A slab of the current definition through the corners, its floor
    // component's parameters calculated, unselected.
    TCaDigitizerShape* Slab(const std::vector<GPointF>& Corners)
    {
        TCaDigitizerShape* slab = SlabCommandScene::Slab(Corners);
        if (TCaComponent* floor = FMediator.GetComponentOfShape(slab)->GetFloorComponent(0))
            floor->GetParamList()->CalculateParamList();
        slab->SetSelected(false);
        return slab;
    }
    TCaDigitizerShape* Rectangle(double X0, double Y0, double X1, double Y1)
    {
        return Slab({{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}});
    }
    // A circular slab: 144 segments closed by a copy of the first vertex.
    TCaDigitizerShape* Circle(double CX, double CY, double R)
    {
        std::vector<GPointF> points;
        for (int k = 0; k <= 144; ++k) {
            const double angle = k * 2.5 * std::numbers::pi / 180;
            points.push_back({std::round(CX + R * std::cos(angle)), std::round(CY - R * std::sin(angle))});
        }
        return Slab(points);
    }

    template <class T> T& Start()
    {
        T& command = Cached<T>();
        command.SetMediator(&FMediator);
        command.SetProxy(&FProxy);
        command.Reset();
        command.SetImageForm(FSlopeView);
        FMediator.SetCurrentCommand(&command);
        EXPECT_TRUE(FMediator.StartCurrentCommand());
        return command;
    }
    template <class T> void Click(T& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(X, Y));
        Command.MouseUp(TCaMouseButton::Left, 8, 0, 0, ImageOf(X, Y));
    }
    template <class T> void RightClick(T& Command)
    {
        Command.MouseDown(TCaMouseButton::Right, 0, 7, 7, {});
        Command.MouseUp(TCaMouseButton::Right, 0, 7, 7, {});
    }
    static double Z(TCaDigitizerShape* Shape, int Index) { return Shape->GetPointList()->GetPoint(Index)->GetZ(); }

    TCaComponentSet* FDefinition = nullptr;
    std::shared_ptr<TSlopeBoardView> FSlopeView = std::make_shared<TSlopeBoardView>();
};

} // namespace kvld::test
