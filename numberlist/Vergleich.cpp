// Vergleich: both texts made characters, aligned window by window within a band, and the alignment read off group by group.
#include "numberlist/Vergleich.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>

namespace trelbin {
namespace {

using TArt = TVergleich::TFehler::TArt;

constexpr bool IstFolgebyte(unsigned char c) { return (c & 0xC0) == 0x80; }
constexpr char OhneFall(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// What the texts' bytes need: one number a character unless they are all ASCII, and
// their case taken off only if there is an ASCII capital among them.
struct TBytes {
  bool ascii = true;
  bool gross = false;
};

// Eight bytes at a time: a byte below 0x80 plus 0x3F has its top bit set from 'A' on, plus
// 0x25 from past 'Z' on, and neither carries into the next byte.
TBytes Bytes(std::string_view text) {
  constexpr std::uint64_t eins = 0x0101010101010101u, oben = 0x80 * eins;
  std::uint64_t alle = 0, gross = 0;
  std::size_t p = 0;
  for (; p + 8 <= text.size(); p += 8) {
    std::uint64_t w;
    std::memcpy(&w, text.data() + p, 8);
    alle |= w;
    gross |= (w + 0x3F * eins) & ~(w + 0x25 * eins) & oben;
  }
  for (; p < text.size(); ++p) {
    const auto c = static_cast<unsigned char>(text[p]);
    alle |= c;
    gross |= static_cast<unsigned char>(c - 'A') < 26;
  }
  const bool ascii = (alle & oben) == 0;
  return {ascii, ascii && gross != 0};
}

// The answer without its spaces, which it mostly has none of.
std::string OhneLeerzeichen(std::string_view text) {
  if (text.find(' ') == std::string_view::npos) return std::string(text);
  std::string ohne(text.size(), '\0');
  char* naechstes = ohne.data();
  for (const char c : text) {
    *naechstes = c;
    naechstes += c != ' ';
  }
  ohne.resize(static_cast<std::size_t>(naechstes - ohne.data()));
  return ohne;
}

// The number without its spaces, and where in that each group (a run of bytes other than
// spaces) begins. Written without a branch on each byte into room for the most there can
// be, left as it is until written, as a huge number's bytes are many.
template <class I>
struct TNummer {
  explicit TNummer(std::string_view text)
      : bytes(std::make_unique_for_overwrite<char[]>(text.size() + 1)),
        anfaenge(std::make_unique_for_overwrite<I[]>(text.size() / 2 + 2)) {
    char* const erstes = bytes.get();
    char* naechstes = erstes;
    char vorher = ' ';
    for (const char c : text) {
      *naechstes = c;
      anfaenge[gruppen] = static_cast<I>(naechstes - erstes);
      gruppen += vorher == ' ' && c != ' ';
      naechstes += c != ' ';
      vorher = c;
    }
    laenge = static_cast<std::size_t>(naechstes - erstes);
  }

  std::string_view Text() const { return {bytes.get(), laenge}; }
  std::span<I> Anfang() { return {anfaenge.get(), gruppen}; }

  std::unique_ptr<char[]> bytes;
  std::unique_ptr<I[]> anfaenge;
  std::size_t laenge = 0, gruppen = 0;
};

// Whether the eight characters from byte `p` on, which begins one, are a byte each: the
// eight bytes after it are ASCII, so none continues the one before.
bool NurEinzelne(const unsigned char* text, std::size_t n, std::size_t p) {
  if (p + 9 > n) return false;
  std::uint64_t w;
  std::memcpy(&w, text + p + 1, 8);
  return (w & 0x8080808080808080u) == 0;
}

// Eight ASCII bytes with their case taken off, as Bytes finds the capitals.
std::array<unsigned char, 8> OhneFall8(const unsigned char* text) {
  constexpr std::uint64_t eins = 0x0101010101010101u;
  std::uint64_t w;
  std::memcpy(&w, text, 8);
  w |= ((w + 0x3F * eins) & ~(w + 0x25 * eins) & (0x80 * eins)) >> 2;
  std::array<unsigned char, 8> aus;
  std::memcpy(aus.data(), &w, 8);
  return aus;
}

// Texts other than ASCII are held as one number a character, its case taken off. Where
// they have no more than 128 characters other than single ASCII bytes, as nearly all
// have, each of those gets a byte from 0x80 on, in the order first met, and the texts are
// held a byte a character as ASCII ones are. Otherwise a character is four bytes: up to
// four of its own side by side, the first lowest, which no two characters share, as a
// continuation byte is never 0; a longer one, only ever a broken sequence, is numbered
// in the order first met from 0xC0000000 on, where the top byte of four bytes ending in a
// continuation byte never reaches.
class TMarken {
 public:
  // The characters of `text`, which has no spaces, into `zeichen`; false where a byte a
  // character does not do. `anfang`, where the groups begin in the text's bytes, is made
  // where they begin in its characters: at the first character whose lead byte is in the
  // group (a group of continuation bytes only has none of its own).
  template <class T, class I>
  bool Zeichen(std::string_view text, std::span<I> anfang, std::vector<T>& zeichen) {
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    zeichen.resize(n);
    std::size_t c = 0, gruppe = 0;
    const std::size_t gruppen = anfang.size();
    for (std::size_t p = 0; p < n;) {
      if (t[p] < 0x80 && NurEinzelne(t, n, p)) {
        while (gruppe < gruppen && anfang[gruppe] < p + 8) {
          const std::size_t s = anfang[gruppe];
          anfang[gruppe++] = static_cast<I>(c + (s > p ? s - p : 0));
        }
        if constexpr (sizeof(T) == 1) {
          std::memcpy(zeichen.data() + c, OhneFall8(t + p).data(), 8);
        } else {
          for (std::size_t k = 0; k < 8; ++k) zeichen[c + k] = static_cast<unsigned char>(OhneFall(static_cast<char>(t[p + k])));
        }
        c += 8;
        p += 8;
        continue;
      }
      while (gruppe < gruppen && anfang[gruppe] <= p) anfang[gruppe++] = static_cast<I>(c);
      std::size_t ende = p + 1;
      while (ende < n && IstFolgebyte(t[ende])) ++ende;
      const std::uint32_t marke = Marke(text.substr(p, ende - p));
      if constexpr (sizeof(T) == 1) {
        if (marke >= 0x80) {
          const auto [platz, neu] = bytes_.try_emplace(marke, static_cast<std::uint8_t>(0x80 + bytes_.size()));
          if (neu && bytes_.size() > 128) return false;
          zeichen[c++] = platz->second;
        } else {
          zeichen[c++] = static_cast<T>(marke);
        }
      } else {
        zeichen[c++] = marke;
      }
      p = ende;
    }
    while (gruppe < gruppen) anfang[gruppe++] = static_cast<I>(c);
    zeichen.resize(c);
    return true;
  }

 private:
  std::uint32_t Marke(std::string_view zeichen) {
    if (zeichen.size() <= 4) {
      std::uint32_t marke = 0;
      for (std::size_t k = 0; k < zeichen.size(); ++k)
        marke |= std::uint32_t{static_cast<unsigned char>(OhneFall(zeichen[k]))} << (8 * k);
      return marke;
    }
    std::string schluessel(zeichen);
    schluessel[0] = OhneFall(schluessel[0]);
    const auto [platz, neu] = lange_.try_emplace(std::move(schluessel), 0xC0000000u + static_cast<std::uint32_t>(lange_.size()));
    return platz->second;
  }

  std::unordered_map<std::string, std::uint32_t> lange_;
  std::unordered_map<std::uint32_t, std::uint8_t> bytes_;
};

// How many characters from `a` and `b` on are alike, of at most `n`: eight bytes at a time.
template <class T>
std::int64_t Gleichlauf(const T* a, const T* b, std::int64_t n) {
  std::int64_t k = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::int64_t je = 8 / sizeof(T);
    for (; k + je <= n; k += je) {
      std::uint64_t x, y;
      std::memcpy(&x, a + k, 8);
      std::memcpy(&y, b + k, 8);
      if (x != y) return k + std::countr_zero(x ^ y) / (8 * static_cast<int>(sizeof(T)));
    }
  }
  while (k < n && a[k] == b[k]) ++k;
  return k;
}

// The alignment read off as it is made: which groups it touches, what was typed in each
// one's place, and what happened first. The number's characters are taken in order, so
// the group of each is found by walking the groups' starts once.
template <class I>
class TSammler {
 public:
  TSammler(TVergleich& vergleich, std::span<const I> anfang, std::size_t zeichen, bool antwortAscii)
      : v_(vergleich), anfang_(anfang), n_(zeichen), ascii_(antwortAscii) {
    v_.Richtig.assign(anfang_.size(), true);
    v_.EingabeAb.reserve(anfang_.size() + 1);
  }

  // `k` characters typed as the number has them.
  void Gleich(std::size_t k) {
    if (k == 0) return;
    Einordnen();
    lauf_ = false;
    Zuordnen(j_, Gruppe(i_));
    const std::size_t ende = i_ + k;
    std::size_t bis = g_ + 1;
    while (bis < anfang_.size() && anfang_[bis] < ende) ++bis;
    if (ascii_) {
      // Each group begun in the run is typed where it stands in the number, shifted.
      std::vector<std::size_t>& ab = v_.EingabeAb;
      std::size_t g = ab.size();
      ab.resize(std::max(g, bis));
      for (; g < bis; ++g) ab[g] = anfang_[g] + j_ - i_;
    } else {
      for (std::size_t g = g_ + 1; g < bis; ++g) Zuordnen(j_ + anfang_[g] - i_, g);
    }
    g_ = bis - 1;
    i_ = ende;
    j_ += k;
  }

  // `k` characters typed, each for the number's next, which it is not.
  void Falsch(std::size_t k) {
    Einordnen();
    v_.Aenderungen += k;
    while (k > 0) {
      const std::size_t g = Gruppe(i_);
      const std::size_t stueck = std::min(k, Ende(g) - i_);
      Zuordnen(j_, g);
      Markiere(g, TArt::Falsch, stueck);
      i_ += stueck;
      j_ += stueck;
      k -= stueck;
    }
  }

  // The number's next `k` characters not typed.
  void Fehlt(std::size_t k) {
    Einordnen();
    v_.Aenderungen += k;
    while (k > 0) {
      const std::size_t g = Gruppe(i_);
      const std::size_t stueck = std::min(k, Ende(g) - i_);
      Markiere(g, TArt::Fehlt, stueck);
      i_ += stueck;
      k -= stueck;
    }
  }

  // `k` characters typed that the number has not there. Which group they belong to is
  // known when the number's next character is taken; after the last one taken they are
  // the rest.
  void Zuviel(std::size_t k) {
    offen_ += k;
    j_ += k;
    v_.Aenderungen += k;
  }

  // The number's next two characters typed the other way round; each typed one stays in
  // the place it was typed in, so a swap across two groups shows in both.
  void Vertauscht() {
    Einordnen();
    const std::size_t erste = Gruppe(i_);
    Zuordnen(j_, erste);
    const std::size_t zweite = Gruppe(i_ + 1);
    Zuordnen(j_ + 1, zweite);
    Markiere(erste, TArt::Vertauscht, 2);
    v_.Richtig[zweite] = false;
    i_ += 2;
    j_ += 2;
    ++v_.Aenderungen;
  }

  void Schluss(TUmfang umfang, std::size_t antwortZeichen) {
    const std::size_t rest = Byte(j_ - offen_);
    v_.EingabeAb.resize(anfang_.size() + 1, rest);
    if (umfang == TUmfang::Ganz) {
      if (antwortZeichen < n_) v_.Laenge = TVergleich::TLaenge::ZuKurz;
      if (antwortZeichen > n_) v_.Laenge = TVergleich::TLaenge::ZuLang;
      return;
    }
    // Judged are the groups the alignment has taken whole.
    const std::size_t ganz =
        i_ == n_ ? anfang_.size()
                 : static_cast<std::size_t>(std::upper_bound(anfang_.begin(), anfang_.end(), i_) - anfang_.begin()) - 1;
    v_.Richtig.resize(ganz);
    v_.EingabeAb.resize(ganz + 1);
    if (v_.ErsterFehler && v_.ErsterFehler->Gruppe >= ganz) v_.ErsterFehler.reset();
    if (i_ == n_ && offen_ > 0) v_.Laenge = TVergleich::TLaenge::ZuLang;
  }

 private:
  // The group of the number's character `i`, asked for in rising order.
  std::size_t Gruppe(std::size_t i) {
    while (g_ + 1 < anfang_.size() && anfang_[g_ + 1] <= i) ++g_;
    return g_;
  }
  std::size_t Ende(std::size_t g) const { return g + 1 < anfang_.size() ? anfang_[g + 1] : n_; }

  // The typed character `j` is the first typed in the place of group `g` and of any
  // group before it that has none yet.
  void Zuordnen(std::size_t j, std::size_t g) {
    if (v_.EingabeAb.size() > g) return;
    const std::size_t byte = Byte(j);
    do v_.EingabeAb.push_back(byte);
    while (v_.EingabeAb.size() <= g);
  }

  // Where the typed character `j` begins in the answer's bytes, asked for in rising order.
  std::size_t Byte(std::size_t j) {
    if (ascii_) return j;
    const auto* t = reinterpret_cast<const unsigned char*>(v_.Eingabe.data());
    const std::size_t n = v_.Eingabe.size();
    while (zeichen_ < j) {
      if (NurEinzelne(t, n, byte_)) {
        const std::size_t schritt = std::min<std::size_t>(8, j - zeichen_);
        zeichen_ += schritt;
        byte_ += schritt;
        continue;
      }
      ++byte_;
      while (byte_ < n && IstFolgebyte(t[byte_])) ++byte_;
      ++zeichen_;
    }
    return byte_;
  }

  // Extra characters waiting: an extra typed between two groups belongs to the one before,
  // as the alignment takes what matches first; before the first group, to the first.
  void Einordnen() {
    if (offen_ == 0) return;
    const std::size_t g = Gruppe(i_ > 0 ? i_ - 1 : 0);
    Zuordnen(j_ - offen_, g);
    Markiere(g, TArt::Zuviel, offen_);
    offen_ = 0;
  }

  void Markiere(std::size_t g, TArt art, std::size_t k) {
    v_.Richtig[g] = false;
    auto& erster = v_.ErsterFehler;
    if (!erster) {
      erster = TVergleich::TFehler{g, art, k};
      lauf_ = true;
    } else if (lauf_ && erster->Art == art && erster->Gruppe == g) {
      erster->Anzahl += k;
    } else {
      lauf_ = false;
    }
  }

  TVergleich& v_;
  const std::span<const I> anfang_;         // the first character of each group
  const std::size_t n_;                      // the number's characters
  const bool ascii_;                         // a character of the answer a byte
  std::size_t i_ = 0, j_ = 0;                // characters taken of the number, of the answer
  std::size_t g_ = 0;                        // the group last asked for
  std::size_t offen_ = 0;                    // extra characters not yet given a group
  std::size_t zeichen_ = 0, byte_ = 0;       // a typed character and where it begins
  bool lauf_ = false;                        // the first error may still grow
};

// The alignment, by Ukkonen's furthest-reaching diagonals: for each count of edits d and
// each diagonal (characters typed less characters of the number), the furthest point
// reachable with d edits, from which equal characters are followed for free. A few
// slips cost a few rounds, each sliding along long runs of equal characters eight bytes at
// a time: 10 million characters with three errors take little more than one pass.
//
// The bound: the diagonals kept are those within `Band` of the one a window starts on,
// and a window looks at `Zeilen` edits, then takes only the first `Zeilen - Vorlauf` of
// the best way it found and starts a new window where those end. So each edit costs at
// most (2 * Band + 1) diagonals times Zeilen / (Zeilen - Vorlauf) rounds, and the memory
// is one window's. Within a window the alignment is the fewest edits whenever the best
// one keeps within the band, as any one of up to `Band` edits does; what it cannot see is
// a run of more than `Band` characters left out or added at once, after which the answer
// reads as wrong.
//
// An answer wrong nearly throughout (a window whose edits came more often than one in
// every two characters of each text) would still cost those 65 diagonals an edit, which
// for 10 million random characters is seconds. There it is held against the number
// character by character along its diagonal, `Schritt` characters at a time, each step
// first looking whether one of the band's diagonals runs `Treffer` characters alike two
// steps ahead; if one does, windows take over again from where the step would have begun.
// Two steps, as the answer may run up to a band's width ahead of the number on the
// diagonal followed, so that a stretch typed wrong and then right again is aligned from
// where it is right again. Time and memory stay linear in the texts' length, whatever
// they hold.
template <class T, class S>
class TAusrichtung {
 public:
  TAusrichtung(std::span<const T> nummer, std::span<const T> antwort, TUmfang umfang, S& sammler)
      : a_(nummer.data()),
        b_(antwort.data()),
        n_(static_cast<std::int64_t>(nummer.size())),
        m_(static_cast<std::int64_t>(antwort.size())),
        umfang_(umfang),
        sammler_(sammler) {}

  void Lauf() {
    bool irrlauf = false;
    for (;;) {
      if (irrlauf) {
        irrlauf = Irrlauf();
        continue;
      }
      const std::int64_t i = i0_, j = j0_;
      if (Fenster()) return;
      irrlauf = (i0_ - i) + (j0_ - j) < 4 * (Zeilen - Vorlauf);
    }
  }

 private:
  static constexpr int Band = 32;
  static constexpr int Breite = 2 * Band + 3;  // one more either side, never reached
  static constexpr int Zeilen = 256;
  static constexpr int Vorlauf = 64;
  static constexpr std::int64_t Schritt = 32;
  static constexpr std::int64_t Treffer = 12;
  static constexpr std::int64_t Nie = std::numeric_limits<std::int64_t>::min() / 4;

  // The edit that reached a diagonal's furthest point in a round.
  enum TSchritt : std::uint8_t { Keiner, Anders, Tausch, Weg, Mehr };

  std::int64_t* F(int d) { return &f_[static_cast<std::size_t>(d) * Breite + Band + 1]; }
  std::uint8_t* O(int d) { return &o_[static_cast<std::size_t>(d) * Breite + Band + 1]; }

  // One window from (i0_, j0_); true once the alignment has reached its end, otherwise
  // (i0_, j0_) is where the next begins.
  bool Fenster() {
    const std::int64_t k0 = j0_ - i0_;
    // The least an end on a diagonal of the band leaves to be added: both texts' rests,
    // missing or extra, unless only the answer's counts.
    std::int64_t wenigstens = 0;
    if (umfang_ == TUmfang::Ganz) {
      const std::int64_t ziel = m_ - n_;
      wenigstens = std::max<std::int64_t>({0, (k0 - Band) - ziel, ziel - (k0 + Band)});
    }
    bool gefunden = false;
    std::int64_t bestKosten = 0, bestI = 0;
    int bestD = 0, bestR = 0;

    for (int d = 0; d <= Zeilen; ++d) {
      // Rows are made as the first windows reach them: a short answer needs a few.
      if (f_.size() < static_cast<std::size_t>(d + 1) * Breite) {
        f_.resize(static_cast<std::size_t>(d + 1) * Breite);
        o_.resize(f_.size());
      }
      std::int64_t* jetzt = F(d);
      std::uint8_t* schritte = O(d);
      std::fill_n(jetzt - Band - 1, Breite, Nie);
      const int bis = std::min(Band, d);
      for (int r = -bis; r <= bis; ++r) {
        std::int64_t x = Nie;
        std::uint8_t schritt = Keiner;
        if (d == 0) {
          x = 0;
        } else {
          const std::int64_t* vor = F(d - 1);
          if (const std::int64_t s = vor[r]; s >= 0) {
            const std::int64_t i = i0_ + s, j = j0_ + s + r;
            if (i < n_ && j < m_) {
              x = s + 1;
              schritt = Anders;
              if (i + 1 < n_ && j + 1 < m_ && a_[i] == b_[j + 1] && a_[i + 1] == b_[j] && a_[i] != a_[i + 1]) {
                x = s + 2;
                schritt = Tausch;
              }
            }
          }
          if (const std::int64_t s = vor[r + 1]; s >= 0 && s + 1 > x && i0_ + s < n_) {
            x = s + 1;
            schritt = Weg;
          }
          if (const std::int64_t s = vor[r - 1]; s > x && j0_ + s + r - 1 < m_) {
            x = s;
            schritt = Mehr;
          }
          if (x < 0) continue;
        }
        const std::int64_t i = i0_ + x, j = j0_ + x + r;
        if (i < n_ && j < m_ && a_[i] == b_[j]) x += Gleichlauf(a_ + i, b_ + j, std::min(n_ - i, m_ - j));
        jetzt[r] = x;
        schritte[r] = schritt;
        const std::int64_t ei = i0_ + x, ej = j0_ + x + r;
        if (ei != n_ && ej != m_) continue;
        const std::int64_t kosten = d + (m_ - ej) + (umfang_ == TUmfang::Ganz ? n_ - ei : 0);
        // Of ends that cost the same, the one with the fewest characters left out or added
        // on balance: a slip at the answer's end is read as a character typed for another.
        if (!gefunden || kosten < bestKosten ||
            (kosten == bestKosten && d == bestD &&
             (std::abs(r) < std::abs(bestR) || (std::abs(r) == std::abs(bestR) && ei > bestI)))) {
          gefunden = true;
          bestKosten = kosten;
          bestI = ei;
          bestD = d;
          bestR = r;
        }
      }
      // No end found later can cost less than the next round plus what it leaves.
      if (gefunden && bestKosten <= d + 1 + wenigstens) break;
    }

    if (gefunden) {
      Spur(bestD, bestR);
      Ausgeben(bestD);
      const std::int64_t x = F(bestD)[bestR], i = i0_ + x, j = j0_ + x + bestR;
      if (umfang_ == TUmfang::Ganz) sammler_.Fehlt(static_cast<std::size_t>(n_ - i));
      sammler_.Zuviel(static_cast<std::size_t>(m_ - j));
      return true;
    }

    // The way to the furthest point of the last round, taken up to the look-ahead.
    const std::int64_t* letzte = F(Zeilen);
    int weiteste = 0;
    for (int r = -Band; r <= Band; ++r) {
      const std::int64_t x = letzte[r], w = letzte[weiteste];
      if (x >= 0 && (w < 0 || 2 * x + r > 2 * w + weiteste || (2 * x + r == 2 * w + weiteste && std::abs(r) < std::abs(weiteste))))
        weiteste = r;
    }
    Spur(Zeilen, weiteste);
    constexpr int bis = Zeilen - Vorlauf;
    Ausgeben(bis);
    const int r = pfad_[bis];
    const std::int64_t x = F(bis)[r];
    j0_ += x + r;
    i0_ += x;
    return false;
  }

  // One step of an answer wrong nearly throughout; false where windows take over.
  bool Irrlauf() {
    if (std::min(n_ - i0_, m_ - j0_) <= 3 * Schritt) return false;
    const std::int64_t i = i0_ + 2 * Schritt, j = j0_ + 2 * Schritt;
    for (int r = -Band; r <= Band; ++r)
      if (j + r + Treffer <= m_ && i + Treffer <= n_ && Gleichlauf(a_ + i, b_ + j + r, Treffer) == Treffer) return false;
    for (std::int64_t t = 0; t < Schritt;) {
      const std::int64_t gleich = Gleichlauf(a_ + i0_ + t, b_ + j0_ + t, Schritt - t);
      sammler_.Gleich(static_cast<std::size_t>(gleich));
      t += gleich;
      std::int64_t falsch = 0;
      while (t + falsch < Schritt && a_[i0_ + t + falsch] != b_[j0_ + t + falsch]) ++falsch;
      sammler_.Falsch(static_cast<std::size_t>(falsch));
      t += falsch;
    }
    i0_ += Schritt;
    j0_ += Schritt;
    return true;
  }

  // The diagonal of each round on the way back from round `d`, diagonal `r`.
  void Spur(int d, int r) {
    pfad_.resize(static_cast<std::size_t>(d) + 1);
    for (int t = d; t >= 0; --t) {
      pfad_[static_cast<std::size_t>(t)] = r;
      if (t == 0) break;
      const std::uint8_t schritt = O(t)[r];
      if (schritt == Weg)
        ++r;
      else if (schritt == Mehr)
        --r;
    }
  }

  // The way through rounds 0 to `bis`, told to the collector.
  void Ausgeben(int bis) {
    sammler_.Gleich(static_cast<std::size_t>(F(0)[0]));
    for (int t = 1; t <= bis; ++t) {
      const int r = pfad_[static_cast<std::size_t>(t)];
      const std::int64_t vor = F(t - 1)[pfad_[static_cast<std::size_t>(t) - 1]];
      std::int64_t von = vor + 1;
      switch (O(t)[r]) {
        case Anders: sammler_.Falsch(1); break;
        case Tausch:
          sammler_.Vertauscht();
          von = vor + 2;
          break;
        case Weg: sammler_.Fehlt(1); break;
        default:
          sammler_.Zuviel(1);
          von = vor;
          break;
      }
      sammler_.Gleich(static_cast<std::size_t>(F(t)[r] - von));
    }
  }

  const T* a_;
  const T* b_;
  const std::int64_t n_, m_;
  const TUmfang umfang_;
  S& sammler_;
  std::int64_t i0_ = 0, j0_ = 0;  // where the window starts
  std::vector<std::int64_t> f_;   // the furthest point of each round and diagonal, or Nie
  std::vector<std::uint8_t> o_;   // the edit that reached it
  std::vector<int> pfad_;
};

std::span<const unsigned char> Folge(std::string_view text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Group starts are held in four bytes where the number allows it, which is nearly always.
template <class I>
void Vergleiche(std::string_view zerlegt, TUmfang umfang, TVergleich& vergleich) {
  TNummer<I> nummer(zerlegt);
  const TBytes n = Bytes(nummer.Text()), b = Bytes(vergleich.Eingabe);
  if (n.ascii && b.ascii) {
    // A character a byte.
    std::string ohneFall;
    if (n.gross || b.gross) {
      std::transform(nummer.bytes.get(), nummer.bytes.get() + nummer.laenge, nummer.bytes.get(), OhneFall);
      ohneFall = vergleich.Eingabe;
      std::transform(ohneFall.begin(), ohneFall.end(), ohneFall.begin(), OhneFall);
    }
    const std::string_view antwort = n.gross || b.gross ? ohneFall : vergleich.Eingabe;
    TSammler<I> sammler(vergleich, nummer.Anfang(), nummer.laenge, true);
    TAusrichtung(Folge(nummer.Text()), Folge(antwort), umfang, sammler).Lauf();
    sammler.Schluss(umfang, antwort.size());
    return;
  }
  const auto ausrichten = [&](auto art) {
    using T = decltype(art);
    TMarken marken;
    std::vector<T> a, c;
    if (!marken.Zeichen(nummer.Text(), nummer.Anfang(), a) || !marken.Zeichen(vergleich.Eingabe, std::span<I>(), c))
      return false;
    TSammler<I> sammler(vergleich, nummer.Anfang(), a.size(), b.ascii);
    TAusrichtung(std::span<const T>(a), std::span<const T>(c), umfang, sammler).Lauf();
    sammler.Schluss(umfang, c.size());
    return true;
  };
  if (!ausrichten(std::uint8_t{})) {
    // The groups' starts made again in bytes.
    nummer = TNummer<I>(zerlegt);
    ausrichten(std::uint32_t{});
  }
}

}  // namespace

std::size_t TVergleich::RichtigeGruppen() const noexcept {
  return static_cast<std::size_t>(std::count(Richtig.begin(), Richtig.end(), true));
}

std::string_view TVergleich::Getippt(std::size_t gruppe) const noexcept {
  if (gruppe + 1 >= EingabeAb.size()) return {};
  return std::string_view(Eingabe).substr(EingabeAb[gruppe], EingabeAb[gruppe + 1] - EingabeAb[gruppe]);
}

std::string_view TVergleich::Rest() const noexcept {
  return std::string_view(Eingabe).substr(EingabeAb.empty() ? 0 : EingabeAb.back());
}

TVergleich Vergleiche(std::string_view zerlegt, std::string_view antwort, TUmfang umfang) {
  TVergleich vergleich;
  vergleich.Eingabe = OhneLeerzeichen(antwort);
  if (zerlegt.size() < std::numeric_limits<std::uint32_t>::max())
    Vergleiche<std::uint32_t>(zerlegt, umfang, vergleich);
  else
    Vergleiche<std::size_t>(zerlegt, umfang, vergleich);
  return vergleich;
}

}  // namespace trelbin
