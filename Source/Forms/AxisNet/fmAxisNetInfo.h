#pragma once
// The modal prompts for a new axis net: its name and rotation and whether the
// axis system starts at the sheet's lower-left corner, and for an oblique net
// also the angle between its axes. The decisions are the logic's.
#include "Forms/AxisNet/kvldAxisNetInfo.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAxisNetInfo : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAxisNetInfo(QWidget* Parent = nullptr);

    kvld::TAxisNetInfo& Logic() { return FLogic; }
    void SetMode(kvld::TAxisNetInfo::TMode Mode);
    void SetNetList(TCaAxisNetList* List);
    void SetStartAtLowerLeft(bool Enabled, bool Ticked);
    void SetAxisAngleRequired(bool Value) { FLogic.SetAxisAngleRequired(Value); }
    std::string GetNetName();
    double GetRotation();

    // OK: closes with Accepted only when the checks pass; else the failing
    // field takes the focus.
    void actOKExecute();

    QLabel* lblName;
    QLineEdit* edtName;
    QLabel* lblAngle;
    QLineEdit* edtAngle;
    QCheckBox* chkAuotDispose;
    QAction* actOK;
    QAction* actCancel;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The widgets' texts into the logic, and the logic's into the widgets.
    virtual void ReadFields();
    virtual void ShowFields();
    virtual QLineEdit* FieldEdit(kvld::TAxisNetInfo::TField Field) const;

    kvld::TAxisNetInfo FLogic;
};

class TfrmAxisNetInfoWithAxisAngle : public TfrmAxisNetInfo {
    Q_OBJECT

public:
    explicit TfrmAxisNetInfoWithAxisAngle(QWidget* Parent = nullptr);
    double GetAxisAngle();

    QLabel* lblAxisAngle;
    QLineEdit* edtAxisAngle;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void ReadFields() override;
    void ShowFields() override;
    QLineEdit* FieldEdit(kvld::TAxisNetInfo::TField Field) const override;
};

namespace kvld {
// The character a key press types, as the field filters see it: Ctrl with a
// letter gives its control code; 0 for a press that types nothing.
char32_t TypedKey(QEvent* Event);
} // namespace kvld
