#include "Platform/Graphics/unCaSteelLevelIcon.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <system_error>

const std::vector<std::string>& TCaSteelLevelIconList::Levels()
{
    static const std::vector<std::string> kLevels{"A", "B", "BF", "C", "CF", "D", "E", "EF"};
    return kLevels;
}

void TCaSteelLevelIconList::Fill(const std::filesystem::path& Folder)
{
    for (const std::string& level : Levels()) {
        TCaSteelLevelIcon& icon = FIcons.emplace_back();
        icon.Level = level;
        const std::filesystem::path file = Folder / (level + icon.Extension);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        const QImage image(QString::fromStdString(file.string()), "BMP");
        if (!image.isNull())
            icon.Bitmap->Image() = image.convertToFormat(QImage::Format_ARGB32);
    }
}

std::shared_ptr<const kvld::TBitmap32> TCaSteelLevelIconList::FindBitmap(std::string_view Level) const
{
    const auto found = std::find_if(FIcons.rbegin(), FIcons.rend(), [&](const TCaSteelLevelIcon& Icon) {
        return Icon.Level == Level;
    });
    return found == FIcons.rend() ? nullptr : found->Bitmap;
}

TCaSteelLevelIconList& SteelLevelIcons()
{
    static TCaSteelLevelIconList list;
    return list;
}
