#pragma once
// The options dialog "默认参数维护": a grid page per record set of the options
// file and the fixed pages of the drawing settings. The caller shows it only
// when Setup answers true and applies the options and drawing settings after OK.
#include "Forms/Settings/kvldDefParam.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QKeySequenceEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTableWidget;

class TfrmDefParam : public QDialog {
    Q_OBJECT

public:
    explicit TfrmDefParam(QWidget* Parent = nullptr);

    kvld::TDefParam& Logic() { return FLogic; }
    // Loads the options file and the drawing settings of the program.
    bool Setup(const std::filesystem::path& FileName);
    bool NeedsRecalculation() const { return FLogic.NeedsRecalculation(); }
    // "确定".
    void btnOKClick();

    QTabWidget* pgcParams;
    std::vector<QTableWidget*> Grids;
    std::vector<QKeySequenceEdit*> HotKeys;
    std::vector<QCheckBox*> Snaps;
    QSlider* tbAreaTransparency = nullptr;
    QSlider* tbMemory = nullptr;
    QSlider* tbCadZoomFactor = nullptr;
    QLabel* lblMemory = nullptr;
    std::vector<QCheckBox*> LabelSides;
    QComboBox* cbbAxisLineStyle = nullptr;
    QComboBox* cbbRemarkLineStyle = nullptr;
    QLineEdit* edtArrowSize = nullptr;
    QLineEdit* edtAxisMarkDistance = nullptr;
    QRadioButton* rbWhite = nullptr;
    QRadioButton* rbBlackWhite = nullptr;
    QCheckBox* chkAutoTransCAD = nullptr;
    QCheckBox* chkAutoLabelArea = nullptr;
    // "默认标签设置" and "默认便签设置" open the note editor on the default style.
    QPushButton* btnLabelStyle = nullptr;
    QPushButton* btnNoteStyle = nullptr;
    // "轴网颜色：", "标注颜色：" and the hidden "锁定颜色：": each shows its colour
    // and opens the colour dialog.
    QPushButton* btnAxisColor = nullptr;
    QPushButton* btnRemarkColor = nullptr;
    QPushButton* btnLockedColor = nullptr;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void AddGridPage(int Page);
    void AddShortcutPage();
    void AddGraphicPage();
    void AddSnapPage();
    void AddAxisNetPage();
    void FillGrid(int Page);
    void CellEdited(int Page, int Row, const QString& Text, bool Chosen = false);
    void EllipsisClicked(int Page, int Row);
    // The controls of the fixed pages into the logic's values.
    void ReadFixedPages();
    void ShowSnaps();
    // The note editor over the default label or note style; OK keeps what it shows.
    void EditDefaultStyle(bool IsNote);

    kvld::TDefParam FLogic;
    // The sliders of "图形" and the values they show.
    std::vector<std::pair<QSlider*, int kvld::TDefParamFixedPages::*>> FSliders;
    bool FFilling = false;
};
