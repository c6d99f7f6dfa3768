#pragma once
// The frame of the project wizards: a bold title and a subtitle above the
// stacked pages, and the row of the back, next, finish and cancel buttons
// (cancel rejects the dialog).
#include <QDialog>
#include <QString>

#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace kvld {

class TWizardDialog : public QDialog {
public:
    QLabel* lblTitle;
    QLabel* lblSubtitle;
    QStackedWidget* pages;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnFinish;
    QPushButton* btnCancel;

protected:
    struct TTitle {
        QString FTitle;
        QString FSubtitle;
    };

    TWizardDialog(QWidget* Parent, const QString& BackCaption);
    // The titles of the pages, in page order.
    void SetTitles(std::vector<TTitle> Titles) { FTitles = std::move(Titles); }
    // The page's title and subtitle shown.
    void ShowTitle(int Page);

    QHBoxLayout* FButtons;

private:
    std::vector<TTitle> FTitles;
};

} // namespace kvld
