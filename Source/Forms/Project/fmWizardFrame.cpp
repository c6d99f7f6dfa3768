/*
 * Builds the frame of a wizard: title, subtitle, a stack of pages and a row of four buttons. Only
 * "取消" is connected here; whoever uses the frame has to connect the other buttons and fill pages
 * and FTitles.
 */
#include "Forms/Project/fmWizardFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kvld {

TWizardDialog::TWizardDialog(QWidget* Parent, const QString& BackCaption)
    : QDialog(Parent), lblTitle(new QLabel(this)), lblSubtitle(new QLabel(this)), pages(new QStackedWidget(this)),
      btnBack(new QPushButton(BackCaption, this)), btnNext(new QPushButton("下一步>", this)),
      btnFinish(new QPushButton("完成", this)), btnCancel(new QPushButton("取消", this)), FButtons(new QHBoxLayout)
{
    auto* layout = new QVBoxLayout(this);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    layout->addWidget(lblTitle);
    layout->addWidget(lblSubtitle);
    layout->addWidget(pages, 1);
    // The stretch comes first and so pushes the buttons to the right.
    FButtons->addStretch();
    for (QPushButton* button : {btnBack, btnNext, btnFinish, btnCancel})
        FButtons->addWidget(button);
    // Return typed into a page's box clicks no page button ("<上一步" would
    // take the user back); only "完成" takes it, while it is enabled.
    for (QPushButton* button : {btnBack, btnNext, btnCancel})
        button->setAutoDefault(false);
    // FButtons is created without a parent; from here on the dialog's layout owns it.
    layout->addLayout(FButtons);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Changes the two labels only, not the page on show. A number outside FTitles keeps the previous
// texts: with three titles, 0 to 2 are shown, while -1 and 3 change nothing.
void TWizardDialog::ShowTitle(int Page)
{
    if (Page < 0 || Page >= static_cast<int>(FTitles.size()))
        return;
    lblTitle->setText(FTitles[static_cast<std::size_t>(Page)].FTitle);
    lblSubtitle->setText(FTitles[static_cast<std::size_t>(Page)].FSubtitle);
}

} // namespace kvld
