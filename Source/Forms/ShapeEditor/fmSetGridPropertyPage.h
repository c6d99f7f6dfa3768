#pragma once
// The modal dialog "定义网格" of the polygon editor: the grid's horizontal and
// vertical total lengths and spacings as whole millimetres.
#include "Forms/ShapeEditor/kvldSetGridPropertyPage.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmSetGridPropertyPage : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSetGridPropertyPage(QWidget* Parent = nullptr);

    // The four edits from the values.
    void SetValues(int HorizontalLength, int HorizontalSpacing, int VerticalLength, int VerticalSpacing);
    // The logic with the edits' texts.
    kvld::TSetGridPropertyPage& Logic();

    std::array<QLabel*, 4> Labels{};
    std::array<QLineEdit*, 4> Edits{};
    QPushButton* btnSave;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void btnSaveClick();

    kvld::TSetGridPropertyPage FLogic;
};
