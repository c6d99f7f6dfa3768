#pragma once
// The dialog "参数图列表": the stored section shapes of a system set's kind
// as a column of pictures; the user picks one, adds a user-drawn one with the
// polygon editor ("新增") or deletes a user-drawn one ("删除"). What it
// decides lives in kvld::TShowAllSections.
#include "Forms/ComponentSet/kvldSectionChooser.h"
#include "Forms/ComponentSet/kvldShowAllSections.h"

#include <QDialog>

class QPushButton;
class TVectorIconViewerGrid;

class TfrmShowAllSections : public QDialog {
    Q_OBJECT

public:
    explicit TfrmShowAllSections(QWidget* Parent = nullptr, TCaParameterizeShapeStore* Store = nullptr);
    ~TfrmShowAllSections() override;

    kvld::TShowAllSections& Logic() { return FLogic; }
    void SetSet(TCaProject* Project, TCaSysComponentSet* Set) { FLogic.SetSet(Project, Set); }
    TCaListParameterizeShape* GetSelectedShape() const { return FLogic.GetSelectedShape(); }

    TVectorIconViewerGrid* vctrcnvwrgrd1;
    QPushButton* bitBtnDel;
    QPushButton* bitBtnNew;
    QPushButton* bitBtnOK;
    QPushButton* bitBtnCancel;

private:
    void UpdateDeleteButton();

    kvld::TShowAllSections FLogic;
};

namespace kvld {

// The section chooser of the windows that add component sets: the list of
// the set's kind made on the project and the set; its current picture (the
// first one while none is chosen) is taken at once when that shape has no
// parameter drawings, else the list is shown modally. A kind without stored
// shapes is accepted at once with no shape.
TSectionChoice ChooseSectionFromList(QWidget* Parent, TCaProject* Project, TCaSysComponentSet* Set);

} // namespace kvld
