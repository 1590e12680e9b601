// Anzeigetext: decoding through Qt's own codecs, cut at NUL and at what a screen can show.
#include "app/Anzeigetext.h"

#include <QStringDecoder>

namespace trelbin {
namespace {

std::string_view Sichtbar(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  return bytes.substr(0, MaxAnzeigeBytes);
}

}  // namespace

bool IstUtf8(std::string_view bytes) {
  const auto sichtbar = Sichtbar(bytes);
  // Stateful decoding: a character cut off at the end of what is looked at is no error.
  QStringDecoder probe(QStringConverter::Utf8);
  // decode() is lazy: only turning its result into a QString does the work that finds errors.
  const QString ignored = probe.decode(QByteArrayView(sichtbar.data(), static_cast<qsizetype>(sichtbar.size())));
  return !probe.hasError();
}

QString Volltext(std::string_view bytes, bool utf8) {
  QStringDecoder decoder = utf8 ? QStringDecoder(QStringConverter::Utf8) : QStringDecoder("windows-1252");
  // Qt without ICU has no Windows-1252; Latin-1 differs from it only in 0x80..0x9F.
  if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Latin1);
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString Anzeigetext(std::string_view bytes, bool utf8) {
  QString text = Volltext(Sichtbar(bytes), utf8);
  if (text.size() > MaxAnzeigeZeichen) {
    qsizetype cut = MaxAnzeigeZeichen;
    if (text.at(cut - 1).isHighSurrogate()) --cut;
    text.truncate(cut);
  }
  return text;
}

}  // namespace trelbin
