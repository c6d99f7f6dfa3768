#pragma once
// Model texts (UTF-8) to Qt strings and back, at the boundary of the Qt layers.
#include <QString>

#include <string>
#include <string_view>

namespace kvld {

inline QString ToQString(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}
inline std::string FromQString(const QString& Text) { return Text.toStdString(); }

} // namespace kvld
