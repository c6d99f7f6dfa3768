#pragma once
// The raft steel's classes in the program's registries: the shapes of the raft
// bar kinds, the raft bar conditions, the raft negative bar
// and the raft steel operation (the raft node interpreter is
// registered with the other node interpreters). Again is harmless.
void RegisterRaftBoardSteelClasses();
void UnregisterRaftBoardSteelClasses();
