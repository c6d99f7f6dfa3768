#include "Platform/Ui/kvldRibbonBar.h"

#include "Platform/Ui/kvldLineIconSize.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kvld {

namespace {

QString Text(std::string_view Value) { return QString::fromUtf8(Value.data(), static_cast<qsizetype>(Value.size())); }

// The tool bar of a ribbon page's groups, the page's only layout.
QHBoxLayout* GroupRow(QWidget* Page) { return static_cast<QHBoxLayout*>(Page->layout()); }

// Icons as high as a line of the bar's captions: a button is as tall with
// its icon as with its caption alone.
void FitIconsToText(QToolBar& Bar) { Bar.setIconSize(LineIconSize(Bar)); }

} // namespace

TRibbonGroup::TRibbonGroup(QWidget* Parent, std::string_view Name, std::string_view Caption) : QWidget(Parent)
{
    setObjectName(Text(Name));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);
    FToolBar = new QToolBar(this);
    FToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FitIconsToText(*FToolBar);
    column->addWidget(FToolBar);
    auto* caption = new QLabel(Text(Caption), this);
    caption->setObjectName("Caption");
    caption->setAlignment(Qt::AlignHCenter);
    column->addWidget(caption);
}

void TRibbonGroup::AddAction(QAction* Action) { FToolBar->addAction(Action); }

std::string TRibbonGroup::Caption() const { return findChild<QLabel*>("Caption")->text().toStdString(); }

bool TRibbonGroup::HasVisibleAction() const
{
    const QList<QAction*> actions = FToolBar->actions();
    return std::any_of(actions.begin(), actions.end(), [](const QAction* A) { return A->isVisible(); });
}

TRibbonBar::TRibbonBar(QWidget* Parent) : QTabWidget(Parent)
{
    auto* corner = new QWidget(this);
    auto* row = new QHBoxLayout(corner);
    row->setContentsMargins(0, 0, 0, 0);
    auto* menuButton = new QToolButton(corner);
    menuButton->setObjectName("ApplicationButton");
    FApplicationMenu = new QMenu(menuButton);
    menuButton->setMenu(FApplicationMenu);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    row->addWidget(menuButton);
    FQuickAccessBar = new QToolBar(corner);
    FQuickAccessBar->setObjectName("dxbrQuickBar");
    FQuickAccessBar->setWindowTitle(Text("快捷菜单"));
    FQuickAccessBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    FitIconsToText(*FQuickAccessBar);
    row->addWidget(FQuickAccessBar);
    setCornerWidget(corner, Qt::TopLeftCorner);
    connect(this, &QTabWidget::currentChanged, this, [this] { FitSoon(); });
}

void TRibbonBar::FitButtonsToWidth()
{
    FFitPending = false;
    QWidget* page = currentWidget();
    if (!page || !page->layout())
        return;
    const QList<TRibbonGroup*> groups = page->findChildren<TRibbonGroup*>(Qt::FindDirectChildrenOnly);
    int withIcon = 0;
    bool beside = false;
    for (const TRibbonGroup* group : groups) {
        if (group->isHidden())
            continue;
        beside = group->ToolBar()->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
        for (const QAction* action : group->ToolBar()->actions())
            withIcon += action->isVisible() && !action->icon().isNull() ? 1 : 0;
    }
    // A button beside its icon is the icon and a gap of 4 wider than its caption alone.
    int needed = page->layout()->sizeHint().width();
    if (!beside)
        needed += withIcon * (FQuickAccessBar->iconSize().width() + 4);
    const Qt::ToolButtonStyle style = needed <= page->width() ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly;
    for (TRibbonGroup* group : groups)
        if (group->ToolBar()->toolButtonStyle() != style)
            group->ToolBar()->setToolButtonStyle(style);
}

void TRibbonBar::FitSoon()
{
    if (FFitPending)
        return;
    FFitPending = true;
    QMetaObject::invokeMethod(this, [this] { FitButtonsToWidth(); }, Qt::QueuedConnection);
}

void TRibbonBar::resizeEvent(QResizeEvent* Event)
{
    QTabWidget::resizeEvent(Event);
    FitSoon();
}

bool TRibbonBar::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
    case QEvent::ActionRemoved:
    case QEvent::ShowToParent:
    case QEvent::HideToParent: FitSoon(); break;
    default: break;
    }
    return QTabWidget::eventFilter(Watched, Event);
}

void TRibbonBar::changeEvent(QEvent* Event)
{
    QTabWidget::changeEvent(Event);
    if (Event->type() != QEvent::FontChange)
        return;
    FitIconsToText(*FQuickAccessBar);
    for (TRibbonGroup* group : findChildren<TRibbonGroup*>())
        FitIconsToText(*group->ToolBar());
}

QWidget* TRibbonBar::AddTab(std::string_view Name, std::string_view Caption)
{
    auto* page = new QWidget(this);
    page->setObjectName(Text(Name));
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    addTab(page, Text(Caption));
    return page;
}

TRibbonGroup* TRibbonBar::AddGroup(std::string_view Tab, std::string_view Name, std::string_view Caption)
{
    const int index = TabIndex(Tab);
    if (index < 0)
        return nullptr;
    QWidget* page = widget(index);
    auto* group = new TRibbonGroup(page, Name, Caption);
    group->installEventFilter(this);
    group->ToolBar()->installEventFilter(this);
    QHBoxLayout* row = GroupRow(page);
    // Before the closing stretch, so groups stay packed to the left.
    row->insertWidget(row->count() - 1, group);
    return group;
}

TRibbonGroup* TRibbonBar::FindGroup(std::string_view Name) const { return findChild<TRibbonGroup*>(Text(Name)); }

int TRibbonBar::TabIndex(std::string_view Name) const
{
    const QString name = Text(Name);
    for (int i = 0; i < count(); ++i)
        if (widget(i)->objectName() == name)
            return i;
    return -1;
}

bool TRibbonBar::SetTabShown(std::string_view Name, bool Shown)
{
    const int index = TabIndex(Name);
    if (index >= 0)
        setTabVisible(index, Shown);
    return index >= 0;
}

bool TRibbonBar::TabShown(std::string_view Name) const
{
    const int index = TabIndex(Name);
    return index >= 0 && isTabVisible(index);
}

bool TRibbonBar::SetTabCaption(std::string_view Name, std::string_view Caption)
{
    const int index = TabIndex(Name);
    if (index >= 0)
        setTabText(index, Text(Caption));
    return index >= 0;
}

std::string TRibbonBar::TabCaption(std::string_view Name) const
{
    const int index = TabIndex(Name);
    return index < 0 ? std::string() : tabText(index).toStdString();
}

bool TRibbonBar::ActivateTab(std::string_view Name)
{
    const int index = TabIndex(Name);
    if (index < 0)
        return false;
    setTabVisible(index, true);
    setCurrentIndex(index);
    return true;
}

std::string TRibbonBar::CurrentTabName() const
{
    const QWidget* page = currentWidget();
    return page ? page->objectName().toStdString() : std::string();
}

} // namespace kvld
