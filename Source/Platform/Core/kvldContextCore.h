#pragma once
// The part of the application context that every layer reaches: the state of
// the platform layer itself (class registry, notifier, progress, library root
// and program data folders) and the parts that the layers above add at
// start-up, each a state object of one subsystem. Exactly one context exists at a time; a layer's
// context class derives from this one, so that start-up runs from the bottom
// layer up and shut-down the other way round.
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace kvld {

class INotifier;
class IProgress;
class TClassRegistry;
class TRecordingNotifier;
class TRecordingProgress;

class TContextCore {
public:
    // Start-up of the platform state. Raises EAssertionFailed while another
    // context exists.
    TContextCore();
    // Shut-down: the parts in the reverse order of their adding, then the
    // platform state.
    virtual ~TContextCore();
    TContextCore(const TContextCore&) = delete;
    TContextCore& operator=(const TContextCore&) = delete;

    TClassRegistry& ClassRegistry() { return *FClassRegistry; }

    // The notifier and the progress in use: recorders until the program
    // installs its own.
    INotifier& Notifier();
    INotifier* SetNotifier(INotifier* Notifier);
    IProgress& Progress();
    IProgress* SetProgress(IProgress* Progress);

    const std::filesystem::path& LibraryRootFolder() const { return FLibraryRootFolder; }
    void SetLibraryRootFolder(const std::filesystem::path& Folder) { FLibraryRootFolder = Folder; }
    const std::filesystem::path& ProgramDataFolder() const { return FProgramDataFolder; }
    void SetProgramDataFolder(const std::filesystem::path& Folder) { FProgramDataFolder = Folder; }

    // Adds the state object of a subsystem, made from Args; a part of each type
    // is added once, at start-up.
    template <class T, class... A>
    T& AddPart(A&&... Args)
    {
        AssertNoPart(Key<T>());
        auto holder = std::make_unique<THolder<T>>(std::forward<A>(Args)...);
        T& value = holder->FValue;
        FParts.emplace_back(Key<T>(), std::move(holder));
        return value;
    }
    // The part of type T; raises EAssertionFailed when start-up added none.
    template <class T>
    T& Part()
    {
        return static_cast<THolder<T>&>(FindHolder(Key<T>())).FValue;
    }

private:
    struct TPartBase {
        virtual ~TPartBase() = default;
    };
    template <class T>
    struct THolder final : TPartBase {
        template <class... A>
        explicit THolder(A&&... Args) : FValue(std::forward<A>(Args)...)
        {
        }
        T FValue;
    };
    // One distinct address per part type.
    template <class T>
    static const void* Key()
    {
        static constexpr char kKey = 0;
        return &kKey;
    }
    void AssertNoPart(const void* Key) const;
    TPartBase& FindHolder(const void* Key) const;

    std::unique_ptr<TClassRegistry> FClassRegistry;
    std::unique_ptr<TRecordingNotifier> FDefaultNotifier;
    std::unique_ptr<TRecordingProgress> FDefaultProgress;
    INotifier* FNotifier = nullptr;
    IProgress* FProgress = nullptr;
    std::filesystem::path FLibraryRootFolder;
    std::filesystem::path FProgramDataFolder;
    std::vector<std::pair<const void*, std::unique_ptr<TPartBase>>> FParts;
};

// The current context; raises EAssertionFailed when none exists.
TContextCore& ContextCore();
// The current context, nullptr when none exists.
TContextCore* CurrentContextCore() noexcept;

} // namespace kvld
