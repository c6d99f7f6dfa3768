#pragma once
// Model texts (UTF-8) to Qt strings and back, at the boundary of the Qt layers.
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace kvld {

inline QString ToQString(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}
inline std::string FromQString(const QString& Text) { return Text.toStdString(); }
inline QStringList ToQStringList(const std::vector<std::string>& Texts)
{
    QStringList list;
    for (const std::string& text : Texts)
        list << ToQString(text);
    return list;
}

} // namespace kvld
