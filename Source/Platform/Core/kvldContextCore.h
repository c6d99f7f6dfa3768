#pragma once
// The part of the application context that every layer reaches: the state of
// the platform layer itself (class registry, notifier, progress, library root
// and program data folders) and the parts that the layers above add at
// start-up, each a state object of one subsystem. Exactly one context exists at a time; a layer's
// context class derives from this one, so that start-up runs from the bottom
// layer up and shut-down the other way round.
#include <cstddef>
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
        const std::size_t slot = Slot<T>();
        ReserveSlot(slot);
        auto holder = std::make_unique<THolder<T>>(std::forward<A>(Args)...);
        T& value = holder->FValue;
        FParts.emplace_back(slot, std::move(holder));
        FSlots[slot] = &value;
        return value;
    }
    // The part of type T, made without arguments on its first use: the state of a
    // layer above those the start-up makes. Added last, it is freed first.
    template <class T>
    T& PartAddedOnUse()
    {
        const std::size_t slot = Slot<T>();
        if (slot < FSlots.size() && FSlots[slot]) [[likely]]
            return *static_cast<T*>(FSlots[slot]);
        return AddPart<T>();
    }
    // The part of type T; raises EAssertionFailed when start-up added none.
    // Model objects reach their subsystem's part several times each while a
    // file is read, so this is one indexed load, not a search.
    template <class T>
    T& Part()
    {
        const std::size_t slot = Slot<T>();
        if (slot < FSlots.size() && FSlots[slot]) [[likely]]
            return *static_cast<T*>(FSlots[slot]);
        MissingPart();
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
    // One small index per part type, handed out on the type's first use and
    // the same for every context of the run; each context keeps its own slots.
    template <class T>
    static std::size_t Slot()
    {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    // Raises unless Slot is free; makes room for it.
    void ReserveSlot(std::size_t Slot);
    [[noreturn]] static void MissingPart();

    std::unique_ptr<TClassRegistry> FClassRegistry;
    std::unique_ptr<TRecordingNotifier> FDefaultNotifier;
    std::unique_ptr<TRecordingProgress> FDefaultProgress;
    INotifier* FNotifier = nullptr;
    IProgress* FProgress = nullptr;
    std::filesystem::path FLibraryRootFolder;
    std::filesystem::path FProgramDataFolder;
    // The parts in the order of their adding, each with its slot.
    std::vector<std::pair<std::size_t, std::unique_ptr<TPartBase>>> FParts;
    std::vector<void*> FSlots; // by slot: the part's value, nullptr for none

};

// The current context; raises EAssertionFailed when none exists.
TContextCore& ContextCore();
// The current context, nullptr when none exists.
TContextCore* CurrentContextCore() noexcept;

} // namespace kvld
