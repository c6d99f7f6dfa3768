/*
 * Answers the slab commands' questions for sizes with modal boxes and ties these answers to the
 * life of a form. A holder owned by the form registers the dialogs with the board's mediator and
 * withdraws them when it is destroyed. Each question returns false on cancel and then leaves the
 * caller's sizes unset, except that a slab radius may be asked several times.
 */
#include "Forms/Placement/kvldSlabSizeDialogs.h"

#include "Forms/Placement/fmRectangleInputBox.h"
#include "Forms/Placement/fmRoundInputBox.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include <QLineEdit>
#include <QObject>

namespace kvld {

namespace {

constexpr double kRadiusUpperBound = 1000000;

// Owns the boxes beside the form and takes them back from the mediator.
class TSlabSizeHolder : public QObject {
public:
    TSlabSizeHolder(QWidget* Form, const std::shared_ptr<TImageBoard>& Board)
        : QObject(Form), FDialogs(Form), FMediator(&Board->GetMediator())
    {
        SetSlabSizeDialogs(FMediator, &FDialogs);
    }
    // The mediator is held by plain pointer and the board is not kept alive here, so the mediator
    // must still exist when the form deletes its children.
    ~TSlabSizeHolder() override { SetSlabSizeDialogs(FMediator, nullptr); }

private:
    TSlabSizeDialogs FDialogs;
    const TCaImageMediator* FMediator;
};

} // namespace

void InstallSlabSizeDialogs(QWidget* Form, const std::shared_ptr<TImageBoard>& Board)
{
    // No one keeps the pointer: as a child of Form the holder is deleted with it.
    if (Form && Board)
        new TSlabSizeHolder(Form, Board);
}

bool TSlabSizeDialogs::AcceptsSlabRadius(const std::string& Text, double& Radius)
{
    return AcceptsRadiusText(Text, kRadiusUpperBound, true, Radius);
}

bool TSlabSizeDialogs::AskSlabRadius(double& Radius)
{
    std::string text;
    // A value such as 1200000 exceeds the bound of 1000000, so a new box opens, filled with the
    // text as it was typed.
    for (;;) {
        TfrmRoundInputBox form(FParent);
        form.Prepare("请输入半径", "半径(单位mm):", "", text);
        if (form.exec() != QDialog::Accepted)
            return false;
        text = form.edtText->text().toStdString();
        if (AcceptsSlabRadius(form.Logic().Value, Radius))
            return true;
    }
}

bool TSlabSizeDialogs::AskOpeningRadius(const std::string& Caption, const std::string& Prompt, std::string& Value)
{
    TfrmRoundInputBox form(FParent);
    form.Prepare(Caption, Prompt, "", "");
    if (form.exec() != QDialog::Accepted)
        return false;
    Value = form.Logic().Value;
    return true;
}

bool TSlabSizeDialogs::AskOpeningSize(const std::string& Caption, const std::string& Prompt, int MaxLength,
                                      std::string& Length, std::string& Width)
{
    TfrmRectangleInputBox form(FParent);
    form.Prepare(Caption, Prompt, "", "");
    // Must be set before exec, because OK checks the lengths while the box is open.
    form.Logic().MaxLength = MaxLength;
    if (form.exec() != QDialog::Accepted)
        return false;
    Length = form.Logic().LengthValue;
    Width = form.Logic().WidthValue;
    return true;
}

} // namespace kvld
