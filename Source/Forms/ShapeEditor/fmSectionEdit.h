#pragma once
// The section edit window "截面编辑": page "截面" for the polygon of a
// user-drawn section (hidden for the system's sections), page "配筋" with
// the section rebar editor. The
// parameter grids open it from the "..." of "全部纵筋" and keep it, modeless.
#include <QDialog>

class QTabWidget;
class QWidget;
class TCaBaseComponent;
class TfrmCustomParameterizeShape;
class TfrmSectionSteelConfig;

class TfrmSectionEdit : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSectionEdit(QWidget* Parent = nullptr);
    ~TfrmSectionEdit() override;

    // True when the long bars of Component cannot be placed in its section.
    // With Remember the window follows Component from now on.
    bool LoadComponent(TCaBaseComponent* Component, bool Remember);
    TCaBaseComponent* GetCurrentComponent() const { return FCurrentComponent; }

    QTabWidget* RzPageControl1;
    QWidget* tbsCustomParamShape;
    QWidget* tbsSectionSteelConfig;
    TfrmCustomParameterizeShape* ShapeEditor;
    TfrmSectionSteelConfig* SteelEditor;

    // Closing (the close box, Esc or a program's close) writes the long bars back.
    void done(int Result) override;

private:
    TCaBaseComponent* FCurrentComponent = nullptr;
};
