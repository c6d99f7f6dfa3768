#pragma once
// "构件默认色系设置": one row per component kind with its default colour;
// "..." picks a colour, OK writes the table, Cancel and the title bar's close
// drop the edits.
#include "Forms/ComponentSet/kvldCmpColorEditor.h"

#include <QDialog>

#include <functional>

class QColor;
class QPushButton;
class QTableWidget;

class TfmCmpColorEditor : public QDialog {
    Q_OBJECT

public:
    explicit TfmCmpColorEditor(QWidget* Parent = nullptr);

    // Asks a colour (tests answer in place of the colour dialog): true on OK.
    std::function<bool(QColor&)> PickColor;
    // The "..." of a row's colour cell.
    void EditColor(int Row);

    QTableWidget* thgParamList;
    QPushButton* btnOK;
    QPushButton* btnCancel;

public slots:
    // "取消", Esc and the title bar's close.
    void reject() override;

private:
    void ShowRow(int Row);
    void OKClicked();

    kvld::TCmpColorEditor FLogic;
};
