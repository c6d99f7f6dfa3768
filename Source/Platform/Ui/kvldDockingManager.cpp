#include "Platform/Ui/kvldDockingManager.h"

#include "Platform/Core/kvldSafeFile.h"

#include <QByteArray>
#include <QDockWidget>
#include <QMainWindow>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kvld {

namespace {

constexpr std::string_view kHeader = "KVLDDocking\t1";

std::vector<std::string> SplitTabs(const std::string& Line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = Line.find('\t', start);
        fields.push_back(Line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

bool ParseRect(const std::string& Text, QRect& Rect)
{
    int values[4] = {};
    std::istringstream in(Text);
    char comma = 0;
    in >> values[0] >> comma >> values[1] >> comma >> values[2] >> comma >> values[3];
    if (!in || values[2] <= 0 || values[3] <= 0)
        return false;
    Rect = QRect(values[0], values[1], values[2], values[3]);
    return true;
}

Qt::DockWidgetArea AreaFromNumber(const std::string& Text)
{
    const int value = std::atoi(Text.c_str());
    switch (value) {
    case Qt::LeftDockWidgetArea:
    case Qt::RightDockWidgetArea:
    case Qt::TopDockWidgetArea:
    case Qt::BottomDockWidgetArea: return static_cast<Qt::DockWidgetArea>(value);
    default: return Qt::NoDockWidgetArea;
    }
}

} // namespace

TDockingManager::TDockingManager(QMainWindow* Window, std::string SiteKey) : FWindow(Window), FSiteKey(std::move(SiteKey)) {}

void TDockingManager::AddPane(QDockWidget* Pane, std::string Key)
{
    if (Pane && !FindPane(Key))
        FPanes.push_back({Pane, std::move(Key)});
}

QDockWidget* TDockingManager::FindPane(std::string_view Key) const
{
    const auto found = std::find_if(FPanes.begin(), FPanes.end(), [&](const TPane& P) { return P.Key == Key; });
    return found == FPanes.end() ? nullptr : found->Pane;
}

std::string TDockingManager::KeyOf(const QDockWidget* Pane) const
{
    const auto found = std::find_if(FPanes.begin(), FPanes.end(), [&](const TPane& P) { return P.Pane == Pane; });
    return found == FPanes.end() ? std::string() : found->Key;
}

std::vector<QDockWidget*> TDockingManager::Panes() const
{
    std::vector<QDockWidget*> panes;
    std::transform(FPanes.begin(), FPanes.end(), std::back_inserter(panes), [](const TPane& P) { return P.Pane; });
    return panes;
}

std::string TDockingManager::SaveToText() const
{
    std::ostringstream out;
    out << kHeader << '\n' << "Site\t" << FSiteKey << '\n';
    for (const TPane& pane : FPanes) {
        const QRect r = pane.Pane->geometry();
        // A pane of a hidden window answers isVisible false; its own flag tells
        // whether it is meant to show.
        const bool visible = !pane.Pane->isHidden();
        out << "Pane\t" << pane.Key << '\t' << (visible ? 1 : 0) << '\t' << (pane.Pane->isFloating() ? 1 : 0) << '\t'
            << static_cast<int>(FWindow->dockWidgetArea(pane.Pane)) << '\t' << r.x() << ',' << r.y() << ','
            << r.width() << ',' << r.height() << '\n';
    }
    out << "State\t" << FWindow->saveState().toBase64().toStdString() << '\n';
    return out.str();
}

bool TDockingManager::LoadFromText(std::string_view Text)
{
    std::istringstream in{std::string(Text)};
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        return false;
    QByteArray state;
    struct TSizes {
        QList<QDockWidget*> Panes;
        QList<int> Sizes;
    } across, down;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = SplitTabs(line);
        if (fields[0] == "State" && fields.size() >= 2) {
            state = QByteArray::fromBase64(QByteArray::fromStdString(fields[1]));
            continue;
        }
        if (fields[0] != "Pane" || fields.size() < 6)
            continue;
        QDockWidget* pane = FindPane(fields[1]);
        if (!pane)
            continue;
        const Qt::DockWidgetArea area = AreaFromNumber(fields[4]);
        if (area != Qt::NoDockWidgetArea && FWindow->dockWidgetArea(pane) != area)
            FWindow->addDockWidget(area, pane);
        pane->setFloating(fields[3] == "1");
        QRect rect;
        const bool sized = ParseRect(fields[5], rect);
        if (pane->isFloating() && sized)
            pane->setGeometry(rect);
        pane->setVisible(fields[2] == "1");
        // A docked pane shown takes its recorded width in the left and right
        // areas, its height in the top and bottom ones (all in one step, the
        // window scaling them to the room it has).
        if (sized && !pane->isFloating() && fields[2] == "1") {
            const Qt::DockWidgetArea docked = FWindow->dockWidgetArea(pane);
            TSizes& sizes = docked == Qt::LeftDockWidgetArea || docked == Qt::RightDockWidgetArea ? across : down;
            if (docked != Qt::NoDockWidgetArea) {
                sizes.Panes.push_back(pane);
                sizes.Sizes.push_back(&sizes == &across ? rect.width() : rect.height());
            }
        }
    }
    if (!across.Panes.isEmpty())
        FWindow->resizeDocks(across.Panes, across.Sizes, Qt::Horizontal);
    if (!down.Panes.isEmpty())
        FWindow->resizeDocks(down.Panes, down.Sizes, Qt::Vertical);
    // The window's own state, where it has one, holds the splits and tabs
    // exactly and comes last.
    if (!state.isEmpty())
        FWindow->restoreState(state);
    return true;
}

bool TDockingManager::SaveToFile(const std::filesystem::path& File)
{
    try {
        ReplaceFileContent(File, SaveToText(), TFileJoin::Alone);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TDockingManager::LoadFromFile(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    if (!in)
        return false;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return LoadFromText(text);
}

void TDockingManager::DockBelow(QDockWidget* Pane, QDockWidget* Target)
{
    if (!Pane)
        return;
    Pane->setFloating(false);
    const Qt::DockWidgetArea area = Target ? FWindow->dockWidgetArea(Target) : Qt::NoDockWidgetArea;
    if (!Target || area == Qt::NoDockWidgetArea || Target->isFloating()) {
        FWindow->addDockWidget(Qt::BottomDockWidgetArea, Pane);
    } else {
        FWindow->addDockWidget(area, Pane);
        FWindow->splitDockWidget(Target, Pane, Qt::Vertical);
    }
    Pane->show();
}

} // namespace kvld
