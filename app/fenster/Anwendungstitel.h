// Anwendungstitel: the application's title, made from the name of its executable.
#pragma once

#include <QString>

namespace trelbin {

// The file name without its folder and without everything from its first dot on, its
// first character as it is and the rest in lower case: TRELBIN.EXE gives Trelbin.
QString TitelAusProgrammname(const QString& programm);

// The title of this run, from the name the program was started by.
QString Anwendungstitel();

}  // namespace trelbin
