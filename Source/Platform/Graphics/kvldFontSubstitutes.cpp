/*
 * Gives each listed font name, in its Chinese and its Latin spelling, the same two CJK fonts as Qt
 * substitutes, the proportional one first.
 */
#include "Platform/Graphics/kvldFontSubstitutes.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace kvld {

void InstallFontSubstitutes()
{
    const QStringList cjk{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans Mono CJK SC")};
    for (const char* name : {"宋体", "新宋体", "SimSun", "NSimSun", "黑体", "SimHei", "微软雅黑",
                             "Microsoft YaHei", "楷体", "KaiTi", "仿宋", "FangSong"})
        QFont::insertSubstitutions(QString::fromUtf8(name), cjk);
}

} // namespace kvld
