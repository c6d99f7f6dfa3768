#pragma once
// A component that has a place of its own in the lists that sort components by
// kind: smaller priorities come first.
class ICaSortPriority {
public:
    virtual int GetSortPriority() const = 0;

protected:
    ~ICaSortPriority() = default;
};
