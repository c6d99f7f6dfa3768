#pragma once
// The one point through which the file layer announces each call that changes
// what a folder holds (making a file, writing, flushing to the medium,
// renaming). Tests install a hook there to fail a chosen call or to end the
// process at it, so that every step of a save can be shown to leave a folder
// that opens; without a hook the point costs one load of a pointer.
#include <functional>

namespace kvld {

enum class TFileCall { Create, Write, Sync, Rename };

// Answers 0 when the call is to go ahead, else the error number it fails with.
using TFileFaultHook = std::function<int(TFileCall Call)>;

// Installs Hook for its lifetime (restoring the one before it). For tests only.
class TFileFaultScope {
public:
    explicit TFileFaultScope(TFileFaultHook Hook);
    ~TFileFaultScope();
    TFileFaultScope(const TFileFaultScope&) = delete;
    TFileFaultScope& operator=(const TFileFaultScope&) = delete;

    int Ask(TFileCall Call) const { return FHook ? FHook(Call) : 0; }

private:
    TFileFaultHook FHook;
    TFileFaultScope* FPrevious;
};

// Asked by the file layer before each such call: 0, or the error number the
// call is to fail with (errno is then set to it as well).
int FileFault(TFileCall Call);

} // namespace kvld
