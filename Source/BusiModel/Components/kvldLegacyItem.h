#pragma once
// Old project files list sub-component files as "Item" entries whose content
// was never read. They are passed over; the user is told once per entry so
// that a project missing parts is not taken for whole.
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

inline void WarnLegacyItemSkipped()
{
    Notifier().ShowMessage(TMessageKind::Warning, "构件文件中有一项旧格式的\"Item\"记录，其内容未曾读入，已跳过。", "提示");
}

} // namespace kvld
