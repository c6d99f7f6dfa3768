#pragma once
// The modal dialog "复制选定图元到其他图纸": a check tree of the sheets of
// other floors that the board's selection can be copied to; "确定" copies it
// onto every checked sheet.
#include "Forms/Sheets/kvldCopyToOtherFloor.h"

#include <QDialog>

#include <vector>

class IImageForm;
class QLabel;
class QPushButton;
class QTreeWidget;
class TCaBluePrint;
class TCaImageMediator;

class TfrmCopyToOtherFloor : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCopyToOtherFloor(QWidget* Parent = nullptr);

    kvld::TCopyToOtherFloor& Logic() { return FLogic; }
    // Fills the tree, every node expanded and unchecked; false when no sheet
    // qualifies.
    bool PrepareTargets(TCaImageMediator* Mediator);
    void SetMessageSink(IImageForm* Sink) { FLogic.SetMessageSink(Sink); }

    QLabel* lblNote;
    QTreeWidget* rzchcktrBluePrint;
    QPushButton* btnOk;
    QPushButton* btnCancle;

private:
    void btnOkClick();
    std::vector<TCaBluePrint*> CheckedSheets() const;

    kvld::TCopyToOtherFloor FLogic;
};
