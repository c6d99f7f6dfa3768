#pragma once
// A generated project for the bill-and-quota report benchmarks: components of
// 40 names on 30 floors in 10 locations, each summed by two bills of two quotas
// each, so that every component makes four records of the bill-and-quota tree.
class TCaProject;

namespace kvld::bench {

void GenerateBillQuotaProject(TCaProject& Project, int Count);

} // namespace kvld::bench
