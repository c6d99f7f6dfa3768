#pragma once
// Model texts (UTF-8) to Qt strings and back, at the boundary of the Qt layers.
#include <QString>

#include <string>
#include <string_view>

namespace kvld {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQString(const QString& text) { return text.toStdString(); }

} // namespace kvld
