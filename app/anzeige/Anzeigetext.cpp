// Anzeigetext: decoding through Qt's own codecs.
#include "app/anzeige/Anzeigetext.h"

#include <QStringDecoder>

namespace trelbin {

QString Volltext(std::string_view bytes) {
  const QByteArrayView roh(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // Stateless: a character cut off at the very end is an error too.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8.decode(roh);
  if (!utf8.hasError()) return text;
  QStringDecoder decoder("windows-1252");
  // Qt without ICU has no Windows-1252; Latin-1 differs from it only in 0x80..0x9F.
  if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Latin1);
  return decoder.decode(roh);
}

}  // namespace trelbin
