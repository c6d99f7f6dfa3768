#pragma once
// The editor "单构件输入编辑": the hand-entered component selected in the
// panel "单构件输入", as its civil parameters (the note parameter frame in
// single-component input mode), its parameter grid and its steel bars.
#include <QWidget>

class QPushButton;
class TfrmInputComp;
class TfrmNoteCompProperties;
class TfrmPropEditor;
class TfrmSteelDeductionListFrame;

class TfrmInputCompEditor : public QWidget {
public:
    explicit TfrmInputCompEditor(QWidget* Parent = nullptr);

    void SetInputPanel(TfrmInputComp* Panel) { FPanel = Panel; }
    void Clear();
    // Shows the panel's selection again.
    void Reload();
    // "参数输入法": the parametric input for the selected component.
    void ParametricInput();

    TfrmNoteCompProperties& NoteFrame() const { return *FNoteFrame; }
    TfrmPropEditor& PropEditor() const { return *FPropEditor; }
    TfrmSteelDeductionListFrame& SteelFrame() const { return *FSteelFrame; }
    QPushButton* btnSelAtlas = nullptr;

protected:
    bool event(QEvent* Event) override;

private:
    TfrmInputComp* FPanel = nullptr;
    TfrmNoteCompProperties* FNoteFrame = nullptr;
    TfrmPropEditor* FPropEditor = nullptr;
    TfrmSteelDeductionListFrame* FSteelFrame = nullptr;
};
