#pragma once
// "计算设置": the container of the project's settings pages, one tab a page,
// showing either the quantity pages (kind 1) or the steel pages (kind 2). The
// navigator owns the pages; the container only holds them.
#include <QWidget>

#include <string>

namespace kvld {
class TKindTabWidget;
}

class TFrmCalSetting : public QWidget {
public:
    explicit TFrmCalSetting(QWidget* Parent = nullptr);

    // Nothing for a nil page.
    void AddPage(QWidget* Page, const std::string& Caption, int Kind);
    void ShowKind(int Kind);
    // The pages taken off before their owner frees them.
    void DetachPages();

    kvld::TKindTabWidget* PgCCalSet;
};
