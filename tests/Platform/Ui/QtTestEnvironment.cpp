// The widget tests share one QApplication on the platform that the test presets
// choose (offscreen).
#include "Platform/Graphics/kvldFontSubstitutes.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class TQtEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        kvld::InstallFontSubstitutes();
        App_ = std::make_unique<QApplication>(Argc_, Argv_);
    }
    void TearDown() override { App_.reset(); }

private:
    int Argc_ = 1;
    char Name_[14] = "test_Platform";
    char* Argv_[2] = {Name_, nullptr};
    std::unique_ptr<QApplication> App_;
};

[[maybe_unused]] testing::Environment* const gQtEnvironment = testing::AddGlobalTestEnvironment(new TQtEnvironment);

} // namespace
