// Anwendung: what the program sets up for its whole run, before its window is made.
#pragma once

#include <QIcon>
#include <QLocale>
#include <QString>

class QApplication;
class QCoreApplication;

namespace trelbin {

// Qt's own texts (the file dialog's, the buttons of a box) in the language of `sprache`
// where Qt ships a translation for it; the program's own texts are German whatever it is.
bool UebersetzeQt(QCoreApplication& anwendung, const QLocale& sprache);

// What Qt's own parts would keep between runs, such as the file dialog's history of
// folders, goes nowhere: the program writes no file.
void SpeichereNichts();

// All of the above for the system's language, and the name of the desktop entry.
void Einrichten(QApplication& anwendung);

// The window's icon: the icon theme's where one knows it, else the files installed below
// the folder `hicolor`, else the copy built into the program; the PNG for a Qt without SVG
// support. On X11 a dock does not find the icon through the desktop entry, so the window
// carries it itself.
QIcon Programmsymbol(const QString& hicolor);

}  // namespace trelbin
