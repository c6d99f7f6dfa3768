#pragma once
// The rollback of the board's open command transaction from inside the
// execution: only the transaction open when the guard was made is rolled
// back, and only once, so the board's later commit finds nothing to commit.
#include <cstdint>

namespace kvld {

class TTransactionRollback {
public:
    TTransactionRollback();
    // Rolls the transaction back when it is still open; later calls do nothing.
    void Rollback();
    bool RolledBack() const { return FRolledBack; }

private:
    int FSerial = 0;
    bool FRolledBack = false;
};

} // namespace kvld
