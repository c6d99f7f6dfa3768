// The floor box and the two CAD check boxes of the board's tool panel, and the
// board's hidden edit box, which hands the mouse wheel on to the view.
#include "Forms/DrawingBoard/fmImage.h"

#include "Forms/Sheets/fmModPageFloor.h"
#include "Forms/Sheets/kvldSheetPanelHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace {

// While a command takes typed values through the edit box, the wheel still
// zooms the view.
class TWheelToView : public QObject {
public:
    TWheelToView(QObject* Parent, QWidget* View) : QObject(Parent), FView(View) {}

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() != QEvent::Wheel)
            return false;
        QCoreApplication::sendEvent(FView, Event);
        return true;
    }

private:
    QWidget* FView;
};

} // namespace

void TfrmImage::WireCadControls()
{
    kvld::TImageBoard& board = *FBoard;
    connect(ObjSnap, &QCheckBox::clicked, this, [&board](bool Checked) { board.ObjSnapClick(Checked); });
    connect(BlackOrWhite, &QCheckBox::clicked, this, [&board](bool Checked) { board.BlackOrWhiteClick(Checked); });
    connect(rzcbbCompfloorlist, &QComboBox::activated, this, [&board](int Index) { board.FloorBoxChosen(Index); });
    board.CadFloorHooks.FloorBoxChanged = [this] { ShowFloorBox(); };
    board.CadFloorHooks.Delay = [](int Milliseconds) { kvld::DelayWithMessages(Milliseconds); };
    board.CadFloorHooks.ShowSheetFloorDialog = [this](TCaBluePrint& Sheet) { ShowSheetFloorDialog(Sheet); };
    board.CadFloorHooks.HideSheetFloorDialog = [this] {
        if (FModPageFloor && FModPageFloor->isVisible())
            FModPageFloor->hide();
    };
    edtBG->installEventFilter(new TWheelToView(edtBG, Image));
}

void TfrmImage::ShowFloorBox()
{
    const QSignalBlocker blocker(rzcbbCompfloorlist);
    rzcbbCompfloorlist->clear();
    const kvld::TImageBoard::TFloorBox& box = FBoard->GetFloorBox();
    for (const kvld::TImageBoard::TFloorBoxItem& item : box.Items)
        rzcbbCompfloorlist->addItem(QString::fromStdString(item.Text));
    rzcbbCompfloorlist->setCurrentIndex(box.ItemIndex);
}

void TfrmImage::ShowSheetFloorDialog(TCaBluePrint& Sheet)
{
    if (!FModPageFloor)
        SetModPageFloorForm(new TfrmModPageFloor(this));
    FModPageFloor->SetSheet(&Sheet);
    FModPageFloor->show();
}

TfrmModPageFloor* TfrmImage::ModPageFloor() const { return FModPageFloor.data(); }

// The dialog's changes come back to this board's floor box.
kvld::TBoardSheetPanelHost* TfrmImage::FloorDialogHost()
{
    if (!FFloorDialogHost)
        FFloorDialogHost = std::make_unique<kvld::TBoardSheetPanelHost>(FBoard);
    return FFloorDialogHost.get();
}

void TfrmImage::SetModPageFloorForm(TfrmModPageFloor* Form)
{
    if (FModPageFloor && FModPageFloor != Form)
        FModPageFloor->Logic().SetHost(nullptr);
    FModPageFloor = Form;
    if (Form)
        Form->Logic().SetHost(FloorDialogHost());
}
