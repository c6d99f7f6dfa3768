#pragma once
// "CAD文字查找", the drawing board's find window: a search text with the texts
// searched before, an optional region, the steps through the hits, the
// listing of all hits. Non-modal; the board shows it again and again.
#include "Forms/BoardDialogs/kvldLookupText.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

class TfrmLookupText : public QWidget {
    Q_OBJECT

public:
    explicit TfrmLookupText(QWidget* Parent = nullptr);

    kvld::TLookupText& Logic() { return FLogic; }
    void ResetSearch();
    void BindBoard(kvld::ILookupOper* Board, const std::string& LastText);
    void SetSearchNeeded() { FLogic.SetSearchNeeded(); }
    void FindNext();
    void FindPrevious();
    void BuildResultList();
    // Another height with the bottom edge kept, the top not above the screen.
    void ResizeKeepingBottom(int Height);

    QComboBox* Content;
    QCheckBox* cbRegion;
    QPushButton* btnRegion;
    QPushButton* btnLast;
    QPushButton* btnNext;
    QPushButton* btnFindAll;
    QPushButton* btnLocate;
    QPushButton* btnCancel;
    QWidget* HitPanel;
    QListWidget* TextListBox;
    QLabel* RzLabel1;
    QToolButton* upButton;
    QToolButton* downButton;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void Step(bool Forward);
    void ShowState();
    void RegionClick(bool Checked);
    void RedoRegionClick();
    void ListRowClick(int Row);
    void CancelClick();
    void ArrowClick(bool Collapse);

    kvld::TLookupText FLogic;
    bool FShowing = false;
};
