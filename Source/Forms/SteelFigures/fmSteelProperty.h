#pragma once
// The figure property dialog "钢筋图属性": name, bend case, hook case, bar
// type and (when editing) formula of a figure, or of a new one preset from a
// template figure.
#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TCaSteelStore;
class TCaSysStoreSteel;
class TObject;

class TFrmSteelProperty : public QDialog {
    Q_OBJECT

public:
    explicit TFrmSteelProperty(QWidget* Parent = nullptr);
    ~TFrmSteelProperty() override;

    // Taken only when it is a figure.
    void SetFigure(TObject* Figure);
    void Setup(TCaSteelStore* Store, bool EditMode);
    bool GetEditMode() const { return FEditMode; }
    // The figure after "确定": the one edited, or the new one.
    TCaSysStoreSteel* GetFigure() const { return FFigure; }
    // The new figure of "新建钢筋图", handed to the caller.
    std::unique_ptr<TCaSysStoreSteel> TakeNewFigure();

    void btnOkClick();

    QComboBox* cbbBended;
    QComboBox* cbbKink;
    QLineEdit* edtSteelName;
    QLabel* lblFormula;
    QLineEdit* edtFormula;
    QRadioButton* rb1;
    QRadioButton* rb2;
    QCheckBox* rbCheck;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    void BendedChanged();

    TCaSteelStore* FStore = nullptr;
    TCaSysStoreSteel* FFigure = nullptr;
    std::unique_ptr<TCaSysStoreSteel> FNewFigure;
    bool FEditMode = false;
};
