#pragma once
// "构件参数" of the quick-add window: the parameter grid frame over a new or
// selected project set. A stored value is in the model at once (the grid
// recalculates and notifies on its own), so applying only ends the grid's
// editing; its own "确定" and "取消" are hidden by the host.
#include <QWidget>

#include <functional>

class QPushButton;
class TCaComponentSet;
class TfrmPropEditor;

class TfrmCompSetAddPropEdit : public QWidget {
    Q_OBJECT

public:
    explicit TfrmCompSetAddPropEdit(QWidget* Parent = nullptr);
    ~TfrmCompSetAddPropEdit() override;

    TfrmPropEditor& frmPropEditor() { return *FEditor; }
    QPushButton& btnOK() { return *FOK; }
    QPushButton& btnCancel() { return *FCancel; }

    // The set's current template in the grid (nil: empty grid).
    void SetCompSet(TCaComponentSet* Set, bool TemplateEditing);
    TCaComponentSet* GetCompSet() const { return FSet; }
    // Ends the grid's editing; ForceOverwrite is the host's "强制覆盖修改".
    void ApplyChanges(bool ForceOverwrite);
    // The host's answer to a change it is told of.
    std::function<void()> OnChanged;

private:
    TfrmPropEditor* FEditor;
    QPushButton* FOK;
    QPushButton* FCancel;
    TCaComponentSet* FSet = nullptr;
};
