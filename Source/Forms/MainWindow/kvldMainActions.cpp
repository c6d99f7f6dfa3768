#include "Forms/MainWindow/kvldMainActions.h"

#include "Platform/Core/kvldSettings.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

namespace kvld {

namespace {

std::string SettingOr(std::string_view Name, std::string_view Default)
{
    std::string value = SettingValue(Name);
    return value.empty() ? std::string(Default) : value;
}

} // namespace

std::string HelpFileName() { return SettingOr(kHelpFileSetting, "KVLD2010.chm"); }

std::string FeedbackAddress() { return FeedbackAddressOf(SettingValue(kFeedbackServerSetting)); }

std::string FeedbackAddressOf(std::string Server)
{
    if (Server.empty())
        return {};
    while (!Server.empty() && Server.back() == '/')
        Server.pop_back();
    return Server + "/SoftFeedBack/";
}

std::optional<QRect> FindToolButtonRect(const QToolBar& Bar, std::string_view Caption)
{
    const QString caption = ToQString(Caption);
    for (QAction* action : Bar.actions()) {
        if (action->text() != caption)
            continue;
        if (const QWidget* button = Bar.widgetForAction(action))
            return QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    return std::nullopt;
}

QPoint BatchListPosition(const std::optional<QRect>& Button, QPoint Mouse)
{
    if (Button)
        return {Button->left() + 54, Button->bottom() + 1 + 4};
    return {Mouse.x() - 20, Mouse.y() + 3};
}

} // namespace kvld
