// TLangzahl: one pass to find the groups and the code, then bit counts for every question after.
#include "app/anzeige/Langzahl.h"

#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_set>

#include "zerlegen/Zerlegen.h"

namespace trelbin {
namespace {

constexpr std::size_t WorteJeBlock = 8;      // 512 bytes' starts counted ahead
constexpr std::size_t BytesJeZeichenblock = 4096;
// More different characters than this and the widest any font has is used instead.
constexpr std::size_t MeisteZeichen = 4096;

bool IstFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One bit for each of up to 64 bytes: whether it is a space. Eight bytes at a time, each
// byte's top bit set where it is one, then gathered into eight bits by a multiplication.
std::uint64_t Leerzeichen(std::string_view bytes) {
  std::uint64_t maske = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t wort;
    std::memcpy(&wort, bytes.data() + i, 8);
    const std::uint64_t t = wort ^ 0x2020202020202020ULL;
    const std::uint64_t gleich = ~(((t & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL) | t) & 0x8080808080808080ULL;
    if constexpr (std::endian::native == std::endian::little)
      maske |= (((gleich >> 7) * 0x0102040810204080ULL) >> 56) << i;
    else
      for (std::size_t k = 0; k < 8; ++k) maske |= std::uint64_t{bytes[i + k] == ' '} << (i + k);
  }
  for (; i < bytes.size(); ++i) maske |= std::uint64_t{bytes[i] == ' '} << i;
  return maske;
}

// Which bytes a number holds. Most hold digits only, which one quick look tells.
struct TBytesatz {
  bool Ascii = true;
  std::array<bool, 256> Da{};
};

TBytesatz Bytesatz(std::string_view bytes) {
  std::uint64_t hoch = 0, keineZiffer = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t wort;
    std::memcpy(&wort, bytes.data() + i, 8);
    hoch |= wort;
    // A byte below '0' borrows into its top bit; one above '9' carries into it.
    keineZiffer |= (wort - 0x3030303030303030ULL) | (wort + 0x4646464646464646ULL);
  }
  for (; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    hoch |= c;
    keineZiffer |= (c < '0' || c > '9') ? 0x80 : 0;
  }
  TBytesatz satz;
  satz.Ascii = (hoch & 0x8080808080808080ULL) == 0;
  if (((hoch | keineZiffer) & 0x8080808080808080ULL) == 0) {
    for (char c = '0'; c <= '9'; ++c) satz.Da[static_cast<unsigned char>(c)] = true;
    return satz;
  }
  for (const char c : bytes) satz.Da[static_cast<unsigned char>(c)] = true;
  return satz;
}

// What is shown as UTF-8 must be UTF-8 throughout, as Qt's decoder takes it. Pieces end
// before a character's first byte, so that each is decoded on its own.
bool IstGanzUtf8(std::string_view bytes, std::unordered_set<char32_t>& zeichen) {
  constexpr std::size_t Stueck = 1 << 20;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t ende = std::min(bytes.size(), i + Stueck);
    while (ende < bytes.size() && ende > i + 1 && IstFolgebyte(bytes[ende])) --ende;
    QStringDecoder probe(QStringConverter::Utf8,
                         QStringConverter::Flag::ConvertInvalidToNull | QStringConverter::Flag::Stateless);
    const QString text = probe.decode(QByteArrayView(bytes.data() + i, static_cast<qsizetype>(ende - i)));
    if (probe.hasError() || text.contains(QChar::Null)) return false;
    for (qsizetype k = 0; k < text.size() && zeichen.size() <= MeisteZeichen; ++k) {
      char32_t c = text[k].unicode();
      if (text[k].isHighSurrogate() && k + 1 < text.size()) {
        c = QChar::surrogateToUcs4(text[k], text[k + 1]);
        ++k;
      }
      zeichen.insert(c);
    }
    i = ende;
  }
  return true;
}

}  // namespace

TLangzahl::TLangzahl(std::string nummer, std::string_view zerlegt) : bytes_(std::move(nummer)) {
  const std::size_t nul = bytes_.find('\0');
  const bool mitLuecken = bytes_.find(' ') < nul;
  // A space of the number is a character like any other, which the grouped text's spaces
  // would hide: grouped as a digit it gives the same groups, told apart.
  std::string ersatz;
  if (mitLuecken) {
    ersatz = bytes_;
    std::replace(ersatz.begin(), ersatz.end(), ' ', '1');
    ersatz = Zerlegen(ersatz);
    zerlegt = ersatz;
  }
  if (nul != std::string::npos) bytes_.resize(nul);
  bytes_.shrink_to_fit();
  const std::size_t n = bytes_.size();

  starts_.assign(n / 64 + 1, 0);
  fuehrendeLuecke_ = !zerlegt.empty() && zerlegt.front() == ' ';
  // In the grouped text every space comes in front of a group, and the byte behind it
  // stands as many places further on in the number as spaces came before it.
  // The word being filled stays in a register until the next begins.
  std::size_t luecken = 0, wortNr = 0;
  std::uint64_t wort = 0;
  bool fertig = n == 0;
  for (std::size_t i = 0; i < zerlegt.size() && !fertig; i += 64) {
    for (std::uint64_t maske = Leerzeichen(zerlegt.substr(i, 64)); maske != 0; maske &= maske - 1) {
      const std::size_t j = i + static_cast<std::size_t>(std::countr_zero(maske)) - luecken++;
      // Past the part shown (up to a NUL) the grouped text has nothing more to say.
      if ((fertig = j >= n)) break;
      if (j / 64 != wortNr) {
        starts_[wortNr] = wort;
        wortNr = j / 64;
        wort = 0;
      }
      wort |= std::uint64_t{1} << (j % 64);
    }
  }
  starts_[wortNr] |= wort;
  if (n > 0) starts_[0] |= 1;
  vorStarts_.assign((starts_.size() + WorteJeBlock - 1) / WorteJeBlock + 1, 0);
  std::size_t gezaehlt = 0, letzter = 0;
  for (std::size_t w = 0; w < starts_.size(); ++w) {
    if (w % WorteJeBlock == 0) vorStarts_[w / WorteJeBlock] = gezaehlt;
    gezaehlt += static_cast<std::size_t>(std::popcount(starts_[w]));
  }
  vorStarts_.back() = gezaehlt;
  gruppen_ = gezaehlt;
  // The longest group, found where groups are far apart: between two in one word no
  // group is longer than 64 bytes, so only words with at most one start are looked into.
  laengste_ = 0;
  for (std::size_t w = 0; w < starts_.size(); ++w) {
    const std::uint64_t bits = starts_[w];
    if (std::popcount(bits) > 1 && laengste_ >= 64) {
      letzter = w * 64 + 63 - static_cast<std::size_t>(std::countl_zero(bits));
      continue;
    }
    for (std::uint64_t b = bits; b != 0; b &= b - 1) {
      const std::size_t an = w * 64 + static_cast<std::size_t>(std::countr_zero(b));
      laengste_ = std::max(laengste_, an - letzter);
      letzter = an;
    }
  }
  laengste_ = std::max(laengste_, n - letzter);
  const TBytesatz satz = Bytesatz(bytes_);
  const bool ascii = satz.Ascii;

  std::unordered_set<char32_t> zeichen;
  if (ascii) {
    for (int b = 0; b < 128; ++b) einzeln_[b] = static_cast<char16_t>(b);
  } else if (IstGanzUtf8(bytes_, zeichen)) {
    einByte_ = false;
    vorZeichen_.reserve(n / BytesJeZeichenblock + 1);
    std::int64_t vor = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (i % BytesJeZeichenblock == 0) vorZeichen_.push_back(vor);
      vor += !IstFolgebyte(bytes_[i]);
    }
  } else {
    utf8_ = false;
    // Windows-1252, the code page of a German user's older files; Qt without ICU has no
    // Windows-1252, and Latin-1 differs from it only in 0x80..0x9F.
    QByteArray alle(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) alle[b] = static_cast<char>(b);
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Latin1);
    const QString tabelle = decoder.decode(alle);
    for (int b = 0; b < 256; ++b)
      einzeln_[b] = tabelle.size() == 256 ? tabelle[b].unicode() : static_cast<char16_t>(b);
  }
  zeichen_ = einByte_ ? static_cast<std::int64_t>(n) : (vorZeichen_.empty() ? 0 : Stelle(n));
  if (einByte_) {
    for (int b = 0; b < 256; ++b)
      if (satz.Da[b]) zeichensatz_ += QChar(einzeln_[b]);
  } else if (zeichen.size() <= MeisteZeichen) {
    for (const char32_t c : zeichen) zeichensatz_ += QString::fromUcs4(&c, 1);
  }
}

std::size_t TLangzahl::GruppeAb(std::size_t byte) const noexcept {
  const std::size_t n = bytes_.size();
  if (byte >= n) return n;
  std::size_t w = byte / 64;
  std::uint64_t bits = starts_[w] & (~std::uint64_t{0} << (byte % 64));
  while (bits == 0) {
    if (++w >= starts_.size()) return n;
    bits = starts_[w];
  }
  return std::min(n, w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

std::size_t TLangzahl::GruppeVon(std::size_t byte) const noexcept {
  if (bytes_.empty()) return 0;
  byte = std::min(byte, bytes_.size() - 1);
  std::size_t w = byte / 64;
  const unsigned ab = static_cast<unsigned>(byte % 64);
  std::uint64_t bits = starts_[w] & (ab == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << ab) - 1);
  while (bits == 0) bits = starts_[--w];  // the first byte always begins a group
  return w * 64 + 63 - static_cast<std::size_t>(std::countl_zero(bits));
}

std::size_t TLangzahl::GruppenVor(std::size_t byte) const noexcept {
  byte = std::min(byte, bytes_.size());
  const std::size_t wort = byte / 64;
  std::size_t vor = vorStarts_[wort / WorteJeBlock];
  for (std::size_t w = wort / WorteJeBlock * WorteJeBlock; w < wort; ++w)
    vor += static_cast<std::size_t>(std::popcount(starts_[w]));
  if (const unsigned rest = static_cast<unsigned>(byte % 64); rest != 0)
    vor += static_cast<std::size_t>(std::popcount(starts_[wort] & ((std::uint64_t{1} << rest) - 1)));
  return vor;
}

std::size_t TLangzahl::GruppenAnfang(std::size_t nr) const noexcept {
  if (nr >= gruppen_) return bytes_.size();
  // The last block begun before it, then word by word, then bit by bit.
  const auto block = static_cast<std::size_t>(std::upper_bound(vorStarts_.begin(), vorStarts_.end(), nr) -
                                              vorStarts_.begin() - 1);
  std::size_t vor = vorStarts_[block];
  std::size_t w = block * WorteJeBlock;
  for (;; ++w) {
    const auto hier = static_cast<std::size_t>(std::popcount(starts_[w]));
    if (vor + hier > nr) break;
    vor += hier;
  }
  std::uint64_t bits = starts_[w];
  for (; vor < nr; ++vor) bits &= bits - 1;
  return w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
}

std::int64_t TLangzahl::Stelle(std::size_t byte) const noexcept {
  byte = std::min(byte, bytes_.size());
  if (einByte_) return static_cast<std::int64_t>(byte);
  const std::size_t block = std::min(byte / BytesJeZeichenblock, vorZeichen_.size() - 1);
  std::int64_t vor = vorZeichen_[block];
  for (std::size_t i = block * BytesJeZeichenblock; i < byte; ++i) vor += !IstFolgebyte(bytes_[i]);
  return vor;
}

std::size_t TLangzahl::ByteAn(std::int64_t stelle) const noexcept {
  if (stelle <= 0) return 0;
  if (stelle >= zeichen_) return bytes_.size();
  if (einByte_) return static_cast<std::size_t>(stelle);
  const auto block = static_cast<std::size_t>(std::upper_bound(vorZeichen_.begin(), vorZeichen_.end(), stelle) -
                                              vorZeichen_.begin() - 1);
  std::int64_t vor = vorZeichen_[block];
  std::size_t i = block * BytesJeZeichenblock;
  for (; i < bytes_.size(); ++i)
    if (!IstFolgebyte(bytes_[i]) && vor++ == stelle) break;
  return i;
}

std::size_t TLangzahl::ZeichenAnfang(std::size_t byte) const noexcept {
  if (einByte_) return std::min(byte, bytes_.size());
  while (byte < bytes_.size() && IstFolgebyte(bytes_[byte])) ++byte;
  return std::min(byte, bytes_.size());
}

QString TLangzahl::Dekodiert(std::string_view bytes) const {
  if (!einByte_) return QString::fromUtf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* an = text.data();
  for (const char c : bytes) *an++ = QChar(einzeln_[static_cast<unsigned char>(c)]);
  return text;
}

QString TLangzahl::Text(std::size_t von, std::size_t bis) const {
  bis = std::min(bis, bytes_.size());
  if (von >= bis) return {};
  return Dekodiert(std::string_view(bytes_).substr(von, bis - von));
}

QString TLangzahl::Gruppiert(std::size_t von, std::size_t bis, bool ersteLuecke, std::vector<qsizetype>* anfaenge) const {
  bis = std::min(bis, bytes_.size());
  QString text;
  if (von >= bis) return text;
  text.reserve(static_cast<qsizetype>(bis - von) * 3 / 2 + 2);
  for (std::size_t g = von; g < bis;) {
    const std::size_t ende = std::min(GruppeAb(g + 1), bis);
    if ((g != von || ersteLuecke) && (g != 0 || fuehrendeLuecke_)) text += u' ';
    if (anfaenge) anfaenge->push_back(text.size());
    text += Dekodiert(std::string_view(bytes_).substr(g, ende - g));
    g = ende;
  }
  return text;
}

std::string TLangzahl::Zerlegt(std::size_t von, std::size_t bis) const {
  bis = std::min(bis, bytes_.size());
  std::string text;
  if (von >= bis) return text;
  // Sized once, then filled a group at a time from the bits, a word after another.
  text.resize((bis - von) + (GruppenVor(bis) - GruppenVor(von)));
  char* an = text.data();
  std::size_t stueck = von;  // where the bytes not yet copied begin
  for (std::size_t w = von / 64; w * 64 < bis; ++w) {
    for (std::uint64_t bits = starts_[w]; bits != 0; bits &= bits - 1) {
      const std::size_t g = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      if (g < von) continue;
      if (g >= bis) break;
      std::memcpy(an, bytes_.data() + stueck, g - stueck);
      an += g - stueck;
      stueck = g;
      if (g != 0 || fuehrendeLuecke_) *an++ = ' ';
    }
  }
  std::memcpy(an, bytes_.data() + stueck, bis - stueck);
  an += bis - stueck;
  text.resize(static_cast<std::size_t>(an - text.data()));
  return text;
}

std::shared_ptr<const TLangzahl> Langzahl(std::string nummer, std::string_view zerlegt) {
  return std::make_shared<const TLangzahl>(std::move(nummer), zerlegt);
}

}  // namespace trelbin
