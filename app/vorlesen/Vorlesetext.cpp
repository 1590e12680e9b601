// Vorlesetext: German number words and the texts for each group of a grouped number.
#include "app/vorlesen/Vorlesetext.h"

#include <algorithm>
#include <array>

namespace trelbin {
namespace {

constexpr std::array<const char16_t*, 20> Einer{
    u"null",   u"eins",     u"zwei",     u"drei",     u"vier",     u"fünf",     u"sechs",
    u"sieben", u"acht",     u"neun",     u"zehn",     u"elf",      u"zwölf",    u"dreizehn",
    u"vierzehn", u"fünfzehn", u"sechzehn", u"siebzehn", u"achtzehn", u"neunzehn"};
constexpr std::array<const char16_t*, 10> Zehner{u"",        u"",        u"zwanzig", u"dreißig", u"vierzig",
                                                 u"fünfzig", u"sechzig", u"siebzig", u"achtzig", u"neunzig"};

QString Wort(const char16_t* wort) { return QString::fromUtf16(wort); }

// 1 to 999; "eins" only at the very end of a number, else "ein" (einundzwanzig, einhundert).
QString BisTausend(int zahl, bool amEnde) {
  QString wort;
  if (const int hunderter = zahl / 100) {
    wort = (hunderter == 1 ? QStringLiteral("ein") : Wort(Einer[hunderter])) + QStringLiteral("hundert");
    zahl %= 100;
  }
  if (zahl == 1) return wort + (amEnde ? QStringLiteral("eins") : QStringLiteral("ein"));
  if (zahl >= 20) {
    const int einer = zahl % 10;
    if (einer) wort += (einer == 1 ? QStringLiteral("ein") : Wort(Einer[einer])) + QStringLiteral("und");
    return wort + Wort(Zehner[zahl / 10]);
  }
  return zahl ? wort + Wort(Einer[zahl]) : wort;
}

bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

QString Ziffernweise(QStringView gruppe) {
  QStringList woerter;
  for (const QChar c : gruppe) woerter << (IstZiffer(c) ? Wort(Einer[c.unicode() - u'0']) : QString(c));
  return woerter.join(u' ');
}

// 1 to 999 999, in one word.
QString BisMillion(int zahl) {
  QString wort;
  if (const int tausender = zahl / 1000) wort = BisTausend(tausender, false) + QStringLiteral("tausend");
  return zahl % 1000 ? wort + BisTausend(zahl % 1000, true) : wort;
}

}  // namespace

// The millions stand apart from the rest and take the feminine "eine": "eine Million",
// "einhunderteine Millionen", "zwei Millionen dreihunderttausend".
QString Zahlwort(int zahl) {
  if (zahl == 0) return Wort(Einer[0]);
  QStringList woerter;
  if (const int millionen = zahl / 1'000'000) {
    QString vorn = BisTausend(millionen, true);
    if (vorn.endsWith(QStringLiteral("eins"))) vorn.back() = u'e';
    woerter << vorn + (millionen == 1 ? QStringLiteral(" Million") : QStringLiteral(" Millionen"));
  }
  if (const int rest = zahl % 1'000'000) woerter << BisMillion(rest);
  return woerter.join(u' ');
}

QString Vorlesetext(QStringView gruppe) {
  const bool ziffern = !gruppe.isEmpty() && std::all_of(gruppe.begin(), gruppe.end(), IstZiffer);
  // Up to nine digits, below a thousand millions, are one number; a longer run is read
  // digit by digit all the same.
  if (ziffern && gruppe.front() != u'0' && gruppe.size() <= 9) return Zahlwort(gruppe.toInt());
  return Ziffernweise(gruppe);
}

QStringList Vorlesetexte(const QString& zerlegt) {
  QStringList texte;
  for (const QStringView gruppe : QStringView(zerlegt).split(u' ', Qt::SkipEmptyParts)) texte << Vorlesetext(gruppe);
  return texte;
}

QString Fehlervorlesetext(std::size_t nr, QStringView getippt, QStringView richtig) {
  return QString("Gruppe %1: %2 statt %3")
      .arg(nr)
      .arg(getippt.isEmpty() ? QStringLiteral("nichts") : Vorlesetext(getippt))
      .arg(Vorlesetext(richtig));
}

}  // namespace trelbin
