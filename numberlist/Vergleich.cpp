// Vergleich: both texts made characters, aligned window by window within a band, and the alignment read off group by group.
#include "numberlist/Vergleich.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <unordered_map>

namespace trelbin {
namespace {

using TArt = TVergleich::TFehler::TArt;

constexpr bool IstFolgebyte(unsigned char c) { return (c & 0xC0) == 0x80; }
constexpr char OhneFall(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool NurAscii(std::string_view text) {
  unsigned char alle = 0;
  for (const char c : text) alle |= static_cast<unsigned char>(c);
  return alle < 0x80;
}

// `text` without its spaces; with `anfang`, where in that each group (a run of bytes other
// than spaces) begins.
std::string OhneLeerzeichen(std::string_view text, std::vector<std::size_t>* anfang) {
  std::string ohne;
  ohne.reserve(text.size());
  bool neu = true;
  for (const char c : text) {
    if (c == ' ') {
      neu = true;
      continue;
    }
    if (neu && anfang) anfang->push_back(ohne.size());
    neu = false;
    ohne.push_back(c);
  }
  return ohne;
}

// Texts other than ASCII are held as one number a character, its case taken off: up to four
// bytes side by side, the first lowest, which no two characters share, as a continuation
// byte is never 0. A longer one, only ever a broken sequence, is numbered in the order
// first met from 0xC0000000 on, where the top byte of four bytes ending in a continuation
// byte never reaches.
class TMarken {
 public:
  // The characters of `text`, which has no spaces; `anfang`, where the groups begin in its
  // bytes, is made where they begin in its characters: at the first character whose lead
  // byte is in the group (a group of continuation bytes only has none of its own).
  std::vector<std::uint32_t> Zeichen(std::string_view text, std::vector<std::size_t>* anfang) {
    std::vector<std::uint32_t> zeichen;
    zeichen.reserve(text.size());
    std::size_t gruppe = 0;
    const std::size_t gruppen = anfang ? anfang->size() : 0;
    for (std::size_t p = 0; p < text.size();) {
      while (gruppe < gruppen && (*anfang)[gruppe] <= p) (*anfang)[gruppe++] = zeichen.size();
      std::size_t ende = p + 1;
      while (ende < text.size() && IstFolgebyte(static_cast<unsigned char>(text[ende]))) ++ende;
      zeichen.push_back(Marke(text.substr(p, ende - p)));
      p = ende;
    }
    while (gruppe < gruppen) (*anfang)[gruppe++] = zeichen.size();
    return zeichen;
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
class TSammler {
 public:
  TSammler(TVergleich& vergleich, const std::vector<std::size_t>& anfang, std::size_t zeichen, bool antwortAscii)
      : v_(vergleich), anfang_(anfang), n_(zeichen), ascii_(antwortAscii) {
    v_.Richtig.assign(anfang_.size(), true);
    v_.EingabeAb.assign(anfang_.size() + 1, 0);
  }

  // `k` characters typed as the number has them.
  void Gleich(std::size_t k) {
    if (k == 0) return;
    Einordnen();
    lauf_ = false;
    Zuordnen(j_, Gruppe(i_));
    const std::size_t ende = i_ + k;
    while (g_ + 1 < anfang_.size() && anfang_[g_ + 1] < ende) {
      ++g_;
      Zuordnen(j_ + anfang_[g_] - i_, g_);
    }
    i_ = ende;
    j_ += k;
  }

  // One character typed for the number's next, which it is not.
  void Falsch() {
    Einordnen();
    const std::size_t g = Gruppe(i_);
    Zuordnen(j_, g);
    Markiere(g, TArt::Falsch, 1);
    ++i_;
    ++j_;
    ++v_.Aenderungen;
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
    while (gesetzt_ < v_.EingabeAb.size()) v_.EingabeAb[gesetzt_++] = rest;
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
    if (gesetzt_ > g) return;
    const std::size_t byte = Byte(j);
    while (gesetzt_ <= g) v_.EingabeAb[gesetzt_++] = byte;
  }

  // Where the typed character `j` begins in the answer's bytes, asked for in rising order.
  std::size_t Byte(std::size_t j) {
    if (ascii_) return j;
    const std::string& eingabe = v_.Eingabe;
    for (; zeichen_ < j; ++zeichen_) {
      ++byte_;
      while (byte_ < eingabe.size() && IstFolgebyte(static_cast<unsigned char>(eingabe[byte_]))) ++byte_;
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
  const std::vector<std::size_t>& anfang_;  // the first character of each group
  const std::size_t n_;                      // the number's characters
  const bool ascii_;                         // a character of the answer a byte
  std::size_t i_ = 0, j_ = 0;                // characters taken of the number, of the answer
  std::size_t g_ = 0;                        // the group last asked for
  std::size_t offen_ = 0;                    // extra characters not yet given a group
  std::size_t gesetzt_ = 0;                  // groups whose typed characters' start is known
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
// the best way it found and starts a new window where those end. So each edit of the
// answer costs at most (2 * Band + 1) diagonals times Zeilen / (Zeilen - Vorlauf) rounds,
// however wrong the answer, and the memory is one window's; time and memory stay linear in
// the texts' length, a random answer included. Within a window the alignment is the
// fewest edits whenever the best one keeps within the band, as any one of up to `Band`
// edits does; what it cannot see is a run of more than `Band` characters left out or
// added at once, after which the answer reads as wrong until its end.
template <class T>
class TAusrichtung {
 public:
  TAusrichtung(std::span<const T> nummer, std::span<const T> antwort, TUmfang umfang, TSammler& sammler)
      : a_(nummer.data()),
        b_(antwort.data()),
        n_(static_cast<std::int64_t>(nummer.size())),
        m_(static_cast<std::int64_t>(antwort.size())),
        umfang_(umfang),
        sammler_(sammler),
        f_(static_cast<std::size_t>(Zeilen + 1) * Breite),
        o_(f_.size()) {}

  void Lauf() {
    while (!Fenster()) {
    }
  }

 private:
  static constexpr int Band = 32;
  static constexpr int Breite = 2 * Band + 1;
  static constexpr int Zeilen = 256;
  static constexpr int Vorlauf = 64;

  // The edit that reached a diagonal's furthest point in a round.
  enum TSchritt : std::uint8_t { Keiner, Anders, Tausch, Weg, Mehr };

  std::int64_t& F(int d, int r) { return f_[static_cast<std::size_t>(d) * Breite + static_cast<std::size_t>(r + Band)]; }
  std::uint8_t& O(int d, int r) { return o_[static_cast<std::size_t>(d) * Breite + static_cast<std::size_t>(r + Band)]; }

  // One window from (i0_, j0_); true once the alignment has reached its end.
  bool Fenster() {
    const std::int64_t k0 = j0_ - i0_;
    // The least any end on a diagonal of the band leaves to be added: there, both texts'
    // rests are missing or extra, unless only the answer's counts.
    std::int64_t wenigstens = 0;
    if (umfang_ == TUmfang::Ganz) {
      const std::int64_t ziel = m_ - n_;
      wenigstens = std::max<std::int64_t>({0, (k0 - Band) - ziel, ziel - (k0 + Band)});
    }
    bool gefunden = false;
    std::int64_t bestKosten = 0, bestI = 0;
    int bestD = 0, bestR = 0;
    const auto pruefeEnde = [&](int d, int r, std::int64_t x) {
      const std::int64_t i = i0_ + x, j = j0_ + x + r;
      if (i != n_ && j != m_) return;
      const std::int64_t kosten = d + (m_ - j) + (umfang_ == TUmfang::Ganz ? n_ - i : 0);
      if (!gefunden || kosten < bestKosten || (kosten == bestKosten && d == bestD && i > bestI)) {
        gefunden = true;
        bestKosten = kosten;
        bestI = i;
        bestD = d;
        bestR = r;
      }
    };

    for (int d = 0; d <= Zeilen; ++d) {
      std::fill_n(&F(d, -Band), Breite, -1);
      if (d == 0) {
        F(0, 0) = Schieben(0, 0);
        O(0, 0) = Keiner;
        pruefeEnde(0, 0, F(0, 0));
      } else {
        for (int r = std::max(-Band, -d); r <= std::min(Band, d); ++r) {
          std::int64_t x = -1;
          std::uint8_t schritt = Keiner;
          if (const std::int64_t s = F(d - 1, r); s >= 0) {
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
          if (r < Band) {
            if (const std::int64_t s = F(d - 1, r + 1); s >= 0 && i0_ + s < n_ && s + 1 > x) {
              x = s + 1;
              schritt = Weg;
            }
          }
          if (r > -Band) {
            if (const std::int64_t s = F(d - 1, r - 1); s >= 0 && j0_ + s + r - 1 < m_ && s > x) {
              x = s;
              schritt = Mehr;
            }
          }
          if (x < 0) continue;
          x = Schieben(x, r);
          F(d, r) = x;
          O(d, r) = schritt;
          pruefeEnde(d, r, x);
        }
      }
      // No end found later can cost less than the next round plus what it leaves.
      if (gefunden && bestKosten <= d + 1 + wenigstens) break;
    }

    if (gefunden) {
      Spur(bestD, bestR);
      Ausgeben(bestD);
      const std::int64_t x = F(bestD, bestR), i = i0_ + x, j = j0_ + x + bestR;
      if (umfang_ == TUmfang::Ganz) sammler_.Fehlt(static_cast<std::size_t>(n_ - i));
      sammler_.Zuviel(static_cast<std::size_t>(m_ - j));
      return true;
    }

    // The window's end: the way to the furthest point of its last round, taken as far as
    // the edits before the look-ahead.
    int weiteste = 0;
    for (int r = -Band; r <= Band; ++r) {
      const std::int64_t x = F(Zeilen, r), w = F(Zeilen, weiteste);
      if (x >= 0 && (w < 0 || 2 * x + r > 2 * w + weiteste || (2 * x + r == 2 * w + weiteste && std::abs(r) < std::abs(weiteste))))
        weiteste = r;
    }
    Spur(Zeilen, weiteste);
    constexpr int bis = Zeilen - Vorlauf;
    Ausgeben(bis);
    const std::int64_t x = F(bis, pfad_[bis]);
    const std::int64_t i = i0_ + x, j = j0_ + x + pfad_[bis];
    i0_ = i;
    j0_ = j;
    return false;
  }

  // The point `x` on diagonal `r`, moved on over equal characters.
  std::int64_t Schieben(std::int64_t x, int r) const {
    const std::int64_t i = i0_ + x, j = j0_ + x + r;
    return x + Gleichlauf(a_ + i, b_ + j, std::min(n_ - i, m_ - j));
  }

  // The diagonal of each round on the way back from round `d`, diagonal `r`.
  void Spur(int d, int r) {
    pfad_.resize(static_cast<std::size_t>(d) + 1);
    for (int t = d; t >= 0; --t) {
      pfad_[static_cast<std::size_t>(t)] = r;
      if (t == 0) break;
      if (O(t, r) == Weg)
        ++r;
      else if (O(t, r) == Mehr)
        --r;
    }
  }

  // The way through rounds 0 to `bis`, told to the collector.
  void Ausgeben(int bis) {
    sammler_.Gleich(static_cast<std::size_t>(F(0, 0)));
    for (int t = 1; t <= bis; ++t) {
      const int r = pfad_[static_cast<std::size_t>(t)];
      const std::int64_t vor = F(t - 1, pfad_[static_cast<std::size_t>(t) - 1]);
      std::int64_t von = vor + 1;
      switch (O(t, r)) {
        case Anders: sammler_.Falsch(); break;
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
      sammler_.Gleich(static_cast<std::size_t>(F(t, r) - von));
    }
  }

  const T* a_;
  const T* b_;
  const std::int64_t n_, m_;
  const TUmfang umfang_;
  TSammler& sammler_;
  std::int64_t i0_ = 0, j0_ = 0;  // where the window starts
  std::vector<std::int64_t> f_;   // the furthest point of each round and diagonal, or -1
  std::vector<std::uint8_t> o_;   // the edit that reached it
  std::vector<int> pfad_;
};

std::span<const unsigned char> Bytes(const std::string& text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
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
  std::vector<std::size_t> anfang;
  std::string nummer = OhneLeerzeichen(zerlegt, &anfang);
  vergleich.Eingabe = OhneLeerzeichen(antwort, nullptr);
  const bool antwortAscii = NurAscii(vergleich.Eingabe);
  if (antwortAscii && NurAscii(nummer)) {
    // A character a byte.
    std::string gesagt = vergleich.Eingabe;
    std::transform(nummer.begin(), nummer.end(), nummer.begin(), OhneFall);
    std::transform(gesagt.begin(), gesagt.end(), gesagt.begin(), OhneFall);
    TSammler sammler(vergleich, anfang, nummer.size(), true);
    TAusrichtung<unsigned char>(Bytes(nummer), Bytes(gesagt), umfang, sammler).Lauf();
    sammler.Schluss(umfang, gesagt.size());
  } else {
    TMarken marken;
    const std::vector<std::uint32_t> a = marken.Zeichen(nummer, &anfang);
    const std::vector<std::uint32_t> b = marken.Zeichen(vergleich.Eingabe, nullptr);
    TSammler sammler(vergleich, anfang, a.size(), antwortAscii);
    TAusrichtung<std::uint32_t>(a, b, umfang, sammler).Lauf();
    sammler.Schluss(umfang, b.size());
  }
  return vergleich;
}

}  // namespace trelbin
