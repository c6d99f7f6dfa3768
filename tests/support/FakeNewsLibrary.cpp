// A stand-in for the online-update library, loaded by the tests from its own
// folder: it publishes version 2.1 and records what the program asks of it.
#include <string>

namespace {
std::u16string gConfigPath;
int gStarted = 0;
} // namespace

extern "C" {

const char16_t* getServerVersion() { return u"2.1(正式版)"; }

int compareSvrVersion(const char16_t* Local) { return std::u16string(Local) < u"2.1" ? 1 : -1; }

void setConfigPath(const char16_t* Path) { gConfigPath = Path; }

void startOnlineUpdate() { ++gStarted; }

// For the tests only.
const char16_t* testConfigPath() { return gConfigPath.c_str(); }
int testStartedCount() { return gStarted; }
}
