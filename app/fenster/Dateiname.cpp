// Dateiname: mapping a chosen name to its bytes, folder by folder where Qt's view lost them.
#include "app/fenster/Dateiname.h"

#include <QFile>

namespace trelbin {
namespace {

// Turns a chosen name into a path part by part from the root, since the search for a part shown
// with U+FFFD needs the real folder that the earlier parts gave.
QString Angezeigt(const std::filesystem::path& teil) { return QFile::decodeName(QByteArray::fromStdString(teil.native())); }

std::filesystem::path Eintrag(const std::filesystem::path& ordner, const std::filesystem::path& teil) {
  const QString gesucht = Angezeigt(teil);
  std::filesystem::path gefunden;
  int treffer = 0;
  std::error_code fehler;
  // An empty ordner means the first part of a relative name, which is looked up in the current
  // folder.
  for (std::filesystem::directory_iterator it(ordner.empty() ? "." : ordner, fehler), end; !fehler && it != end;
       it.increment(fehler)) {
    if (Angezeigt(it->path().filename()) == gesucht) {
      gefunden = it->path().filename();
      ++treffer;
    }
  }
  // Bytes FF and FE both show as U+FFFD, so two matches cannot be told apart.
  return treffer == 1 ? gefunden : teil;
}

}  // namespace

std::filesystem::path Dateiname(const QString& gewaehlt) {
  const std::filesystem::path pfad(QFile::encodeName(gewaehlt).toStdString());
  if (!gewaehlt.contains(QChar::ReplacementCharacter)) return pfad;
  std::filesystem::path ergebnis = pfad.root_path();
  for (const auto& teil : pfad.relative_path())
    ergebnis /= Angezeigt(teil).contains(QChar::ReplacementCharacter) ? Eintrag(ergebnis, teil) : teil;
  return ergebnis;
}

}  // namespace trelbin
