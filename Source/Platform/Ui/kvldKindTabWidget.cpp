#include "Platform/Ui/kvldKindTabWidget.h"

#include "Platform/Graphics/kvldQtText.h"

#include <QTabBar>
#include <QVBoxLayout>

namespace kvld {

namespace {
constexpr const char* kKindProperty = "kvldPageKind";
}

TKindTabWidget::TKindTabWidget(QWidget* Parent) : QTabWidget(Parent) {}

int TKindTabWidget::AddPage(QWidget* Page, const std::string& Caption, int Kind)
{
    if (!Page)
        return -1;
    auto* sheet = new QWidget(this);
    sheet->setProperty(kKindProperty, Kind);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    Page->setWindowFlags(Qt::Widget);
    Page->setParent(sheet);
    layout->addWidget(Page);
    Page->show();
    return addTab(sheet, ToQString(Caption));
}

int TKindTabWidget::TabKind(int Index) const
{
    const QWidget* sheet = widget(Index);
    return sheet ? sheet->property(kKindProperty).toInt() : 0;
}

void TKindTabWidget::ShowKind(int Kind)
{
    // Hiding the active tab moves the control to another one; with no tab of
    // the kind the page that was active stays so.
    const int active = currentIndex();
    int first = -1;
    for (int i = 0; i < count(); ++i)
        if (TabKind(i) == Kind && first < 0)
            first = i;
    if (first >= 0)
        setCurrentIndex(first);
    for (int i = 0; i < count(); ++i)
        setTabVisible(i, TabKind(i) == Kind);
    setCurrentIndex(first >= 0 ? first : active);
}

void TKindTabWidget::DetachPages()
{
    for (int i = count() - 1; i >= 0; --i) {
        QWidget* sheet = widget(i);
        removeTab(i);
        for (QWidget* page : sheet->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            page->setParent(nullptr);
        delete sheet;
    }
}

} // namespace kvld
