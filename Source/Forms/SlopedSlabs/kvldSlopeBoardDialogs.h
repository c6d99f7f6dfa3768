#pragma once
// The dialogs and the floating elevation box of the sloped-slab commands, as
// the forms answer them: "抬起点参数设置" and "输入基准边标高和坡度系数" shown
// modally over the parent, and the box the batch command types into (the
// board's edtBG, given by its form).
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardDialogsIntf.h"

#include <memory>

class QLineEdit;
class QWidget;
class TCaImageMediator;

namespace kvld {

class TSlopeBoardDialogs : public ICaSlopeBoardDialogs {
public:
    TSlopeBoardDialogs(QWidget* Parent, QLineEdit* ElevationBox) : FParent(Parent), FBox(ElevationBox) {}

    bool AskUpliftPoint(TUpliftPointTexts& Texts) override;
    bool AskElevationAndCoefficient(std::string& Elevation, std::string& Coefficient) override;
    void ShowElevationBox(int X, int Y, const std::string& Text) override;
    void MoveElevationBox(int X, int Y) override;
    void HideElevationBox() override;
    bool IsElevationBoxVisible() override;
    std::string GetElevationBoxText() override;
    void TypeIntoElevationBox(char32_t Key) override;
    // The roof command's edge table over the parent.
    std::unique_ptr<ICaEditSlopeBoardInfo> CreateEdgeTable() override;

private:
    QWidget* FParent;
    QLineEdit* FBox;
};

class TImageBoard;

// The board's form gives the board's mediator the dialogs, over the form and
// its floating box, which forwards Enter and Esc to the current command. The
// dialogs live as long as the box; the mediator forgets them with them while
// the board lives.
void InstallSlopeBoardDialogs(QWidget* Form, QLineEdit* ElevationBox, const std::shared_ptr<TImageBoard>& Board);

} // namespace kvld
