#pragma once
// The dialog "选择图集编号": the entry numbers of the picture sets of one
// component kind, picture and catalogue, searchable, with the values the
// selected entry prescribes.
#include "Forms/ShapeEditor/kvldSelectPictureSetNo.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

class TFrmSelectPictureSetNo : public QDialog {
    Q_OBJECT

public:
    // The store asked; the program's one by default.
    explicit TFrmSelectPictureSetNo(QWidget* Parent = nullptr);
    TFrmSelectPictureSetNo(const TCaPictureSetStore& Store, QWidget* Parent);

    kvld::TSelectPictureSetNo& Logic() { return FLogic; }
    void SetFilter(std::string_view Category, std::string_view SubClass, std::string_view ParamPictureName,
                   std::string_view PictureStore);
    TCaPictureSet* GetSelectedSet() const { return FLogic.GetSelectedSet(); }

    QLineEdit* edtSearch;
    QListWidget* lstPictureSetNo;
    QTableWidget* thgPictureSetNo;
    QPushButton* btnOK;
    QPushButton* btnExit;

private:
    // The list and the grid from the logic.
    void ShowItems();
    void ShowParams();

    kvld::TSelectPictureSetNo FLogic;
};
