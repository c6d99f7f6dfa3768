#pragma once
// The panels the main window lends the drawing board as tool forms: each
// joins the board's tool-form list while it is set there and leaves it when
// it is replaced, or when its panel or the board goes.
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include <QObject>
#include <QPointer>

#include <memory>

class TCaComponentSet;
class TfrmAreaComSetPXInput;
class TfrmCompInputParamEdit;
class TfrmImage;
class TfrmLineAreaPXSet;

namespace kvld {

class ICompInputParamBoard;

// A child of its panel, in the board's list from its making to its end.
class TBoardToolForm : public QObject, public IDrawRelativeForm {
public:
    TBoardToolForm(QObject& Panel, TfrmImage& Board);
    ~TBoardToolForm() override;
    TBoardToolForm(const TBoardToolForm&) = delete;
    TBoardToolForm& operator=(const TBoardToolForm&) = delete;

protected:
    TfrmImage* Board() const { return FBoard.data(); }

private:
    QPointer<TfrmImage> FBoard;
};

// "构件布置参数": shown only for a definition whose template has placement
// parameters; once the user closed it, it stays away until another
// definition is drawn; the board's right group.
class TCompInputParamToolForm : public TBoardToolForm {
public:
    TCompInputParamToolForm(TfrmCompInputParamEdit& Panel, TfrmImage& Board);
    ~TCompInputParamToolForm() override;

    void ShowWindow() override;
    void HideWindow() override;
    void HideWhenIdle() override;
    // Closed by the user, it stays away until another definition is drawn:
    // the refill clears the flag, a reset alone does not.
    void ResetClosedByUser() override {}
    bool UpdateForComponentSet(TCaComponentSet* Set) override;
    bool IsClosedByUser() override;
    bool IsApplicable() override { return FWanted; }
    void SetWindowPosition(int Left, int Top) override;
    int IsRightAligned() override { return 1; }
    int WindowWidth() override;
    bool EndEditing() override;
    // The project closed: nothing is drawn any more.
    void Reset();
    // The panel leaves the board while it lives on: its search no longer
    // reaches the board.
    void Detach();

private:
    TfrmCompInputParamEdit& FPanel;
    std::unique_ptr<ICompInputParamBoard> FSearch;
    TCaComponentSet* FLastSet = nullptr;
    bool FWanted = false;
};

// "偏心距设置" of slabs, first of the board's left group, and
// "线式面偏心距设置", after it: each refilled for every definition drawn. The
// tool form is a child of the panel.
TBoardToolForm* NewAreaPXInputToolForm(TfrmAreaComSetPXInput& Panel, TfrmImage& Board);
TBoardToolForm* NewLinePanelToolForm(TfrmLineAreaPXSet& Panel, TfrmImage& Board);

// The tool form of that kind a panel holds; nullptr when it holds none.
template <class TToolForm>
TToolForm* ToolFormOf(QObject* Panel)
{
    if (Panel)
        for (QObject* child : Panel->children())
            if (auto* tool = dynamic_cast<TToolForm*>(child))
                return tool;
    return nullptr;
}

} // namespace kvld
