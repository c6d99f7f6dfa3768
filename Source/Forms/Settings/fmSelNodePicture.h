#pragma once
// "选择节点构造图": the drawings of a node's variants, one column of pictures,
// with the description of the current one under them; a double click or
// "确定" chooses it.
#include "Forms/Settings/kvldNodeSettingPage.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TVectorIconViewerGrid;

class TFrmSelNodePicture : public QDialog {
public:
    explicit TFrmSelNodePicture(QWidget* Parent = nullptr);
    ~TFrmSelNodePicture() override;

    void ShowPictures(const kvld::TNodeVariants& Variants, int Number);
    kvld::TChosenNode GetChosenNode() const { return FLogic.GetChosenNode(); }
    const kvld::TSelNodePicture& Logic() const { return FLogic; }

    TVectorIconViewerGrid* NodePictureList;
    QLabel* lblInfo;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void NodePictureListClick(int Index);

    kvld::TSelNodePicture FLogic;
};
