#pragma once
// "构件参数" of the quick-add window: the parameter grid frame over a new or
// selected project set. A stored value is in the model at once; applying ends
// the grid's editing and pushes the set's values to its placed components and
// the project (kvld::TCompSetAddPropEdit). Its own "确定" and "取消" are
// hidden by the host.
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "Forms/Properties/kvldCompSetAddPropEdit.h"

#include <QWidget>

#include <functional>
#include <optional>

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

    kvld::TCompSetAddPropEdit& Logic() { return FLogic; }
    // The set's current template in the grid (nil: empty grid).
    void SetCompSet(TCaComponentSet* Set, bool TemplateEditing);
    TCaComponentSet* GetCompSet() const { return FSet; }
    // The set bound with the project's grades for its untouched grade
    // parameters; false (empty grid) for none.
    bool LoadSet(TCaComponentSet* Set);
    // Ends the grid's editing.
    void EndEditing();
    // Ends the grid's editing and pushes the set's values on;
    // ForceOverwrite is the host's "强制覆盖修改".
    void ApplyChanges(bool ForceOverwrite);
    // Fired after each value the grid accepted and stored (sender: the form).
    std::function<void(TfrmCompSetAddPropEdit* Sender)> OnParamChanged;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TfrmPropEditor* FEditor;
    QPushButton* FOK;
    QPushButton* FCancel;
    TCaComponentSet* FSet = nullptr;
    kvld::TCompSetAddPropEdit FLogic;
    // The step of the value being stored, from its acceptance to its push.
    std::optional<kvld::TTransactionScope> FStep;
};
