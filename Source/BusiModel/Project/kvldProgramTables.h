#pragma once
// The program-wide tables and registrations that start-up makes before any
// project is opened: the item and component factories' classes, the seismic
// grade, anchorage, concrete-cover and overlap-finding tables (empty until a
// project is opened), the steel calculation setting list read from its
// template, the default colours and the deduction-calculation parameter table
// read from "系统数据". The parts of the application context own them, so
// shut-down frees them with the parts.
namespace kvld {

// Run by StartModel once every part exists. A shipped file that cannot be read
// is named to the user and its table stays empty.
void StartProgramTables();

} // namespace kvld
