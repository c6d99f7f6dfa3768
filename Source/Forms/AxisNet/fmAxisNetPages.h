#pragma once
// "图纸": the sheets beside the axis-net definition, one row of 18 pixels a
// sheet, and below them the scale of a blank page. What it decides lives in
// kvld::TAxisNetPages.
#include "Forms/AxisNet/kvldAxisNetPages.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QShowEvent;
class TfrmCreateAxisNet;

class TfrmAxisNetPages : public QWidget {
public:
    explicit TfrmAxisNetPages(QWidget* Parent = nullptr);

    kvld::TAxisNetPages& GetLogic() { return FLogic; }
    void RefreshPages();
    void ClearPages();
    // The axis-net definition the chosen sheet is given to.
    void SetDefinitionDialog(TfrmCreateAxisNet* Dialog);
    // The plan view, whose irregular-pillar panel forgets its results when
    // another sheet is chosen.
    void SetImageView(QWidget* View);

    QListWidget* lbList;
    QWidget* pnlScale;
    QLabel* lbScal;
    QComboBox* cbbScale;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // The rows, the chosen row and the scale row as the logic has them.
    void ShowState();
    void lbListMouseDown(int Row);
    void cbbScaleChange(const QString& Text);

    kvld::TAxisNetPages FLogic;
    QPointer<QWidget> FImageView;
    bool FShowing = false;
};
