#pragma once
// "板筋信息设置": the tool window beside the drawing while a slab steel
// recognition command runs. Its grid shows the command's rows of the
// project's slab steel name table ("名称", "表达式"); the ellipsis of a value
// cell lets the user pick the value from a text of the drawing. What it
// decides lives in kvld::TBoardSteelInfoRows.
#include "BusiModel/Commands/SlabSteel/unCaBoardSteelInfoFormIntf.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QWidget>

#include <memory>

class TThunderGrid;

namespace kvld::board {
class TInfoRowList;
}

class TfrmBoardSteelInfo : public QWidget, public ICaBoardSteelInfoForm {
    Q_OBJECT

public:
    explicit TfrmBoardSteelInfo(QWidget* Parent = nullptr);
    ~TfrmBoardSteelInfo() override;

    // ICaBoardSteelInfoForm
    void Bind(kvld::TBoardSteelInfoRows& Rows, TCaBoardCompSteelBaseCommand* Command) override;
    void Unbind() override;
    void ShowForm() override;
    bool HideForm(bool Force) override;
    void FocusForm() override;
    bool IsFormVisible() const override { return isVisible(); }
    void RefreshGrid() override;

    TThunderDataProvider& Provider() { return tdpInfo; }
    // The ellipsis of the value cell of the shown row: its value is picked on the drawing.
    void PickValue(int DataRow);

    TThunderGrid* thgInfo = nullptr;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BindGrid();
    // At the top-left corner of the drawing view, in screen coordinates.
    void PlaceBesideView();
    TCaBoardSteelInfoItem* RowAt(int DataRow) const;

    std::unique_ptr<kvld::board::TInfoRowList> FRowList;
    kvld::TBoardSteelInfoRows* FRows = nullptr;
    TCaBoardCompSteelBaseCommand* FCommand = nullptr;
    TPlainDataView FDataView;
    TThunderDataProvider tdpInfo;
};
