/*
 * Shows a centred caption and remembers the last binding without using it, so that callers can
 * read it back.
 */
#include "Forms/Navigator/fmPlaceholderPage.h"

#include "Platform/Graphics/kvldQtText.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmPlaceholderPage::TfrmPlaceholderPage(QWidget* Parent, const std::string& Caption, int Kind)
    : QWidget(Parent), FCaption(Caption), FKind(Kind)
{
    setWindowTitle(kvld::ToQString(Caption));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(kvld::ToQString(Caption), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

void TfrmPlaceholderPage::BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File)
{
    // The pointers are only borrowed; UnbindList has to come before the lists are freed, or
    // BoundList returns a dangling pointer.
    FList = List;
    FSecondList = SecondList;
    FFile = File;
}

void TfrmPlaceholderPage::UnbindList() { BindList(nullptr, nullptr, {}); }
