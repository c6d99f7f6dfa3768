#pragma once
// The edge table "按坡度系数批量定义斜板" of the roof command: a grid of the
// roof outline's edges (slope coefficient or angle, overhang, edge
// elevation), the choice between coefficient and angle and the flat-roof
// elevation. It stays open beside the plan (not modal); its state and checks
// are the logic's, which the command reaches through the table interface.
#include "Forms/SlopedSlabs/kvldEditSlopeBoardInfo.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TfrmEditSlopeBoardInfo : public QDialog, public ICaEditSlopeBoardInfo {
    Q_OBJECT

public:
    // A window of its own placed over Anchor: the command that owns it may
    // outlive the view.
    explicit TfrmEditSlopeBoardInfo(QWidget* Anchor = nullptr);

    kvld::TEditSlopeBoardInfo& Logic() { return FLogic; }

    void SetCallbacks(std::function<void()> Confirmed, std::function<void()> Cancelled,
                      std::function<void()> Changed) override;
    int GetRowCount() const override { return FLogic.GetRowCount(); }
    void SetRowCount(int Count) override;
    std::string GetCell(int Column, int Row) const override { return FLogic.GetCell(Column, Row); }
    void SetCell(int Column, int Row, const std::string& Text) override;
    int GetMode() const override { return FLogic.GetMode(); }
    void SetMode(int Mode) override;
    int GetKeptMode() const override { return FLogic.GetKeptMode(); }
    std::string GetFlatRoofElevation() const override { return FLogic.GetFlatRoofElevation(); }
    int GetCurrentRow() const override { return FLogic.GetCurrentRow(); }
    bool IsVisible() const override { return FLogic.IsVisible(); }
    void ShowAt(int X, int Y) override;
    void Hide() override;

    QTableWidget* StrGrid1;
    QComboBox* ComboBox1;
    QLineEdit* edt1;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void btnOkClick();
    void btnCancelClick();

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    // The grid shows the logic's cells.
    void ShowCells();

    kvld::TEditSlopeBoardInfo FLogic;
    QPointer<QWidget> FAnchor;
    bool FShowing = false;
};
