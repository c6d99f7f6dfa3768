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
        FApp = std::make_unique<QApplication>(FArgc, FArgv);
    }
    void TearDown() override { FApp.reset(); }
    void End() { FApp.reset(); }

private:
    int FArgc = 1;
    char FName[14] = "test_Platform";
    char* FArgv[2] = {FName, nullptr};
    std::unique_ptr<QApplication> FApp;
};

TQtEnvironment* const gQtEnvironment = static_cast<TQtEnvironment*>(testing::AddGlobalTestEnvironment(new TQtEnvironment));

} // namespace

namespace kvld::test {

// Frees the shared QApplication, as a program's main does when it returns: for
// a test that then ends its process, so that the statics go after it.
void EndQtApplication() { gQtEnvironment->End(); }

} // namespace kvld::test
