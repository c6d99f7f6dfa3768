#pragma once
// The pictures of the user's guide (docs/guide.md): with
// KVLD_GUIDE_SCREENSHOTS=<folder> a road test keeps what the user sees at a
// step of the guide there as <Name>.png; without it nothing is written.
#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kvld::test {

inline void GuideShot(QWidget& Shown, const char* Name)
{
    const char* folder = std::getenv("KVLD_GUIDE_SCREENSHOTS");
    if (!folder || !*folder)
        return;
    // What is pending (a layout, a deferred paint) is done first, as the user
    // sees the window only once it is.
    QCoreApplication::processEvents();
    const std::filesystem::path file = std::filesystem::path(folder) / (std::string(Name) + ".png");
    EXPECT_TRUE(Shown.grab().save(QString::fromStdString(file.string()))) << file;
}

} // namespace kvld::test
