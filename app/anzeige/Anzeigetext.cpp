// Anzeigetext: decoding through Qt's own codecs, cut at NUL and at what a screen can show.
#include "app/anzeige/Anzeigetext.h"

#include <QStringDecoder>

#include <algorithm>

namespace trelbin {
namespace {

QByteArrayView Bytes(std::string_view bytes) { return {bytes.data(), static_cast<qsizetype>(bytes.size())}; }

// The bytes a label may show: up to the first NUL, and never more than hold what it lays out.
std::string_view ZuZeigen(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  return bytes.substr(0, MaxAnzeigeBytes);
}

// How much of a decoded text a label shows: never the first half of a pair without its second.
qsizetype Gezeigt(QStringView text, qsizetype zeichen = MaxAnzeigeZeichen) {
  if (text.size() <= zeichen) return text.size();
  return text.at(zeichen - 1).isHighSurrogate() ? zeichen - 1 : zeichen;
}

QString Windows1252(std::string_view bytes) {
  QStringDecoder decoder("windows-1252");
  // Qt without ICU has no Windows-1252; Latin-1 differs from it only in 0x80..0x9F.
  if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Latin1);
  return decoder.decode(Bytes(bytes));
}

}  // namespace

bool IstUtf8(std::string_view bytes) {
  // What is shown holds no NUL, so a NUL in the decoded text marks a byte that is not
  // UTF-8. Stateful: a character cut off at the end of what is looked at is no error.
  QStringDecoder probe(QStringConverter::Utf8, QStringConverter::Flag::ConvertInvalidToNull);
  const QString text = probe.decode(Bytes(ZuZeigen(bytes)));
  return !QStringView(text).first(Gezeigt(text)).contains(QChar::Null);
}

QString Volltext(std::string_view bytes) {
  // Stateless: a character cut off at the very end is an error too.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8.decode(Bytes(bytes));
  return utf8.hasError() ? Windows1252(bytes) : text;
}

QString Anzeigetext(std::string_view bytes, bool utf8, qsizetype zeichen) {
  const std::string_view sichtbar = ZuZeigen(bytes);
  QString text = utf8 ? QStringDecoder(QStringConverter::Utf8).decode(Bytes(sichtbar)) : Windows1252(sichtbar);
  text.truncate(Gezeigt(text, zeichen));
  return text;
}

// The grouped text is the number with a space put in front of each group: walking both,
// a byte of the grouped text that is not the number's next byte is such a space.
std::string_view GezeigteGruppen(std::string_view gruppen, std::string_view nummer, std::size_t bytes) {
  bytes = std::min(bytes, nummer.size());
  std::size_t i = 0;
  for (std::size_t j = 0; i < gruppen.size() && gruppen[i] != '\0'; ++i) {
    if (j < bytes && gruppen[i] == nummer[j])
      ++j;
    else if (j >= bytes && gruppen[i] != ' ')
      break;
  }
  return gruppen.substr(0, i);
}

TAnzeigetexte Anzeigetexte(std::string_view nummer, std::string_view zerlegt) {
  const bool utf8 = IstUtf8(nummer);
  TAnzeigetexte texte;
  texte.Nummer = Anzeigetext(nummer, utf8);
  // Shown as UTF-8 the number is valid UTF-8; as Windows-1252 each character is one byte.
  const auto bytes = static_cast<std::size_t>(utf8 ? texte.Nummer.toUtf8().size() : texte.Nummer.size());
  texte.Zerlegt = Anzeigetext(GezeigteGruppen(zerlegt, nummer, bytes), utf8, MaxAnzeigeBytes);
  return texte;
}

}  // namespace trelbin
