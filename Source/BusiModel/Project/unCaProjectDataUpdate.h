#pragma once
// The data updaters that bring a project saved by an older program version up
// to date after it has been read: each is registered with the version from
// which on projects no longer need it, and the update manager runs, in
// ascending version order, every one whose version is above the project's.
#include "Platform/Core/TObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaProject;

// One update; made for one run, then freed.
class TCaProjectDataUpdater : public TObject {
    KVLD_CLASS(TCaProjectDataUpdater, TObject)

public:
    virtual int Execute(TCaProject* Project) = 0;
};

class TCaProjectDataUpdateMngr;

class TCaUpdateProjectDataFactory {
public:
    // The class (its record's factory makes a TCaProjectDataUpdater) for the
    // version; a version already registered keeps its first class.
    void Register(const kvld::TClassInfo& UpdaterClass, std::string_view Version);
    // The index the version's entry had, -1 when none.
    int Unregister(std::string_view Version);
    // Calls Proc for each entry in ascending version order until it clears
    // Continue (true at each call).
    using TForEachProc = std::function<void(TCaProjectDataUpdateMngr& Manager, const std::string& Version,
                                            const kvld::TClassInfo& UpdaterClass, bool& Continue)>;
    void ForEach(const TForEachProc& Proc, TCaProjectDataUpdateMngr& Manager) const;
    int GetCount() const { return static_cast<int>(FEntries.size()); }

private:
    struct TEntry {
        std::string FVersion;
        const kvld::TClassInfo* FClass;
    };
    std::vector<TEntry> FEntries; // sorted by version, ordinal
};

// The program's registry, made on first use.
TCaUpdateProjectDataFactory& GetUpdateProjectDataFactory();

class TCaProjectDataUpdateMngr : public TObject {
    KVLD_CLASS(TCaProjectDataUpdateMngr, TObject)

public:
    // Runs the registered updaters the project's file version is below (inside
    // the progress form); when the last registered one ran, the whole project
    // is recalculated and its observers told, with the manager as sender.
    void Run(TCaProject* Project);
    TCaProject* GetProject() const { return FProject; }
    // Whether the last registered updater applied in the last run.
    bool GetApplied() const { return FApplied; }

private:
    TCaProject* FProject = nullptr;
    bool FApplied = false;
};
