#pragma once
// The dialog "构件类别图片": the picture, thumbnail and icon of a library
// component set, saved into the set's library folder on "确定".
#include <QDialog>

class QPushButton;
class TCaSysComponentSet;
class TfrmComponentPicture;

class TfrmSysCompSetPicture : public QDialog {
public:
    explicit TfrmSysCompSetPicture(QWidget* Parent = nullptr);

    void Setup(TCaSysComponentSet* Set);
    // The six picture buttons.
    void SetEditable(bool Value);
    // "确定": the pictures are saved and the set is flagged for saving.
    void btnOkClick();

    TfrmComponentPicture* frmComponentPicture = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    TCaSysComponentSet* FSet = nullptr;
};
